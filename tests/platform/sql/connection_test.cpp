// A connection whose peer hangs up during the handshake fails with the client's report, and the
// same object connects (and fails) again: the lost handle is closed once.
#include "platform/host/network.h"
#include "platform/sql/mysql_connection.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(MysqlConnection, PeerThatHangsUpInTheHandshake) {
    int error = -1;
    host::Socket listener = host::Socket::listen(0, &error, "127.0.0.1");
    ASSERT_EQ(error, 0);
    const unsigned port = listener.port();
    std::thread peer([&listener] {
        for (int i = 0; i < 2; ++i) {
            int e = 0;
            host::Socket s = listener.accept(5000, &e);
            s.close();
        }
    });
    sql::MysqlConnection c;
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(c.connect("127.0.0.1", "nobody", "x", "", port)) << attempt;
        EXPECT_FALSE(c.connected());
        EXPECT_NE(c.error().number, 0u);
        EXPECT_FALSE(c.error().text.empty());
    }
    peer.join();
}

} // namespace
