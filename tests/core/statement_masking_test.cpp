// The statements that the statement files and error reports show: one that sets, compares or
// names a password in any case has its literals masked; any other stays exactly as it was sent.
#include "core/password_masking.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* statement;
    const char* logged; // nullptr: as it was sent
};

TEST(StatementMasking, MasksTheLiteralsOfAStatementThatSpeaksOfAPasswordInAnyCase) {
    const Case cases[] = {
        {"UPDATE usuarios SET Contrase\xf1"
         "a = 'x1' WHERE id = 1",
         "UPDATE usuarios SET Contrase\xf1"
         "a = '********' WHERE id = 1"},
        {"select * from users where pWd = 'a' and name = \"b\"",
         "select * from users where pWd = '********' and name = \"********\""},
        {"UPDATE t SET `mi_clave` = 'x'", "UPDATE t SET `mi_clave` = '********'"},
        {"INSERT INTO cfg (DAT_NAME, DAT_VALUE) VALUES ('smtp_Secret', 'v')",
         "INSERT INTO cfg (DAT_NAME, DAT_VALUE) VALUES ('********', '********')"},
        {"create user u identified by 'p'", "create user u identified by '********'"},
        {"UPDATE t SET pas = 'x', paso = 'y'", nullptr},
        {"UPDATE NMHISTORICO SET HIS_MONTO = 12.5 WHERE HIS_CODTRA = 'Clave del mes'", nullptr},
        {"UPDATE t SET nombre = 'Pe\xf1"
         "a' WHERE c = 'PAS'",
         nullptr},
    };
    for (const Case& c : cases) {
        const xb::Text sent(c.statement);
        EXPECT_EQ(core::statementForLog(sent).str(), c.logged ? c.logged : c.statement) << c.statement;
    }
}

TEST(StatementMasking, TellsAPasswordNameWithoutRegardToCase) {
    for (const char* name : {"PASSWORD", "cPass", "user_pwd", "clave",
                             "CONTRASE\xd1"
                             "A",
                             "contrase\xf1"
                             "a",
                             "apiSecret"})
        EXPECT_TRUE(core::namesPassword(name)) << name;
    for (const char* name : {"", "PAS", "P\xc1SS", "nombre", "CONTRAS", "clav"})
        EXPECT_FALSE(core::namesPassword(name)) << name;
}

} // namespace
