// The scripts' TCP sockets, over loopback, and host-name look-up.
#include "platform/xbase/cell.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/runtime.h"

#include <gtest/gtest.h>

using namespace xb;

namespace {

struct Sockets : ::testing::Test {
    Runtime rt;
    Value server, client, peer;
    Sockets() {
        bindStandardLibrary(rt);
        server = call("INETSERVER", {0});
        EXPECT_EQ(call("INETERRORCODE", {server}).integer(), 0);
        call("INETSETTIMEOUT", {server, 2000});
        const Value port = call("INETPORT", {server});
        client = call("INETCONNECT", {"localhost", port});
        EXPECT_EQ(call("INETERRORCODE", {client}).integer(), 0);
        peer = call("INETACCEPT", {server});
        EXPECT_TRUE(call("INETISSOCKET", {peer}).logical());
        call("INETSETTIMEOUT", {peer, 2000});
    }
    Value call(const char* name, std::vector<Value> args = {}) { return rt.call(name, Args(args)); }
    // INETRECVLINE with the byte count it stores back.
    std::pair<Value, long long> line(const Value& socket, long long max = 0) {
        Ref<Cell> bytes(new Cell);
        std::vector<Value> args = {socket, Value::reference(bytes.get()), Value(max)};
        Value got = rt.call("INETRECVLINE", Args(args));
        return {got, bytes->value.integer()};
    }
};

} // namespace

TEST_F(Sockets, LinesBlocksAndClosing) {
    EXPECT_EQ(call("INETADDRESS", {peer}).text(), "127.0.0.1");
    EXPECT_EQ(call("INETSEND", {client, "hola\r\nmundo\r\n12345678resto", 25}).integer(), 25);
    auto [first, n1] = line(peer);
    EXPECT_EQ(first.text(), "hola");
    EXPECT_EQ(n1, 6);
    EXPECT_EQ(line(peer).first.text(), "mundo");
    EXPECT_EQ(call("INETDATAREADY", {peer, 500}).integer(), 1);

    // INETRECV fills the start of the caller's buffer; INETRECVALL waits for all it asked.
    Ref<Cell> buffer(new Cell(Value("....xx")));
    std::vector<Value> args = {peer, Value::reference(buffer.get()), Value(4)};
    EXPECT_EQ(rt.call("INETRECV", Args(args)).integer(), 4);
    EXPECT_EQ(buffer->value.text(), "1234xx");
    EXPECT_EQ(call("INETSEND", {client, "9"}).integer(), 1);
    std::vector<Value> all = {peer, Value::reference(buffer.get()), Value(6)};
    EXPECT_EQ(rt.call("INETRECVALL", Args(all)).integer(), 6);
    EXPECT_EQ(buffer->value.text(), "5678re");
    EXPECT_EQ(call("INETCOUNT", {peer}).integer(), 6);

    // Nothing more came: a timeout, with its error number.
    call("INETSETTIMEOUT", {peer, 100});
    EXPECT_EQ(call("INETDATAREADY", {peer, 50}).integer(), 1) << "\"st9\" is waiting";
    auto [partial, n2] = line(peer);
    EXPECT_TRUE(partial.isNil());
    EXPECT_EQ(n2, -1);
    EXPECT_EQ(call("INETERRORCODE", {peer}).integer(), 10060);
    EXPECT_FALSE(call("INETERRORDESC", {peer}).text().empty());

    // A line longer than the limit is refused and stays unread.
    EXPECT_EQ(call("INETSEND", {client, "abcdefgh\r\n"}).integer(), 10);
    EXPECT_TRUE(line(peer, 4).first.isNil());
    EXPECT_EQ(line(peer).first.text(), "st9abcdefgh");

    // The peer closes: the last unended line, then NIL with 0 bytes.
    call("INETSEND", {client, "fin"});
    EXPECT_EQ(call("INETCLOSE", {client}).integer(), 0);
    EXPECT_EQ(call("INETCLOSE", {client}).integer(), -1);
    EXPECT_EQ(line(peer).first.text(), "fin");
    auto [none, n3] = line(peer);
    EXPECT_TRUE(none.isNil());
    EXPECT_EQ(n3, 0);
    EXPECT_EQ(call("INETDATAREADY", {peer}).integer(), -1);
    EXPECT_EQ(call("INETSEND", {client, "x"}).integer(), -1);
}

TEST_F(Sockets, FailuresAndLookUps) {
    // Nobody listens on the port once the server has closed.
    const Value port = call("INETPORT", {server});
    call("INETCLOSE", {server});
    const Value refused = call("INETCONNECT", {"127.0.0.1", port});
    EXPECT_EQ(call("INETERRORCODE", {refused}).integer(), 10061);
    EXPECT_EQ(call("INETSTATUS", {refused}).integer(), -1);
    EXPECT_EQ(call("INETSTATUS", {peer}).integer(), 1);
    call("INETSETTIMEOUT", {server, 50});
    EXPECT_TRUE(call("INETACCEPT", {server}).isNil());

    EXPECT_EQ(call("INETGETHOST", {"localhost"}).text(), "127.0.0.1");
    EXPECT_EQ(call("GETHOSTBYNAME", {"no-such-host.invalid"}).text(), "0.0.0.0");
    EXPECT_EQ(call("GETHOSTBYNAME", {""}).text(), "0.0.0.0");
    EXPECT_EQ(call("INETCONNECT", {"no-such-host.invalid", 80}).isObject(), true);
    EXPECT_THROW(call("INETSEND", {"not a socket", "x"}), Break);
}

// What the peer sends comes back however much was asked for, and a line that never ends is cut
// off at a bound even when the script gave none.
TEST_F(Sockets, ReceivingIsBoundedByWhatArrives) {
    EXPECT_EQ(call("INETSEND", {client, "abc"}).integer(), 3);
    Ref<Cell> buffer(new Cell(Value("")));
    std::vector<Value> args = {peer, Value::reference(buffer.get()), Value(1e12)};
    EXPECT_EQ(rt.call("INETRECV", Args(args)).integer(), 3);
    EXPECT_EQ(buffer->value.text(), "abc");

    const std::string endless(100000, 'x');
    EXPECT_EQ(call("INETSEND", {client, Value(Text(endless))}).integer(), 100000);
    Ref<Cell> bytes(new Cell);
    std::vector<Value> block = {peer, Value("\r\n"), Value::reference(bytes.get()), Value(0), Value(16)};
    EXPECT_TRUE(rt.call("INETRECVENDBLOCK", Args(block)).isNil());
    EXPECT_EQ(bytes->value.integer(), -1);
}
