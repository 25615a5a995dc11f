// The socket server of scripts (VXSERVER): a socket listening on a port whose connections are
// served from the message loop. Each connection is a socket object (cargo 1) whose data runs the
// read script with (data, socket) and whose end runs the close script with the last data it had.
// The sockets are TSOCKET objects: SendData(cText) answers the peer, GetData() gives the last
// data, End() closes. IP_HEXTODEC reads a hexadecimal address part.
#include "core/upcalls.h"
#include "platform/host/error_number.h"
#include "platform/host/network.h"
#include "platform/kit/socket_watch.h"
#include "platform/xbase/convert.h"
#include "shell/system/system.h"

#include <algorithm>
#include <cctype>

namespace shell::system {

using namespace xb;

namespace {

class TSocket;

// The sockets being served. Scripts need not keep them: a server goes on until it is ended.
std::vector<Ref<TSocket>>& served() {
    static auto* all = new std::vector<Ref<TSocket>>(); // kept to the end of the program
    return *all;
}

class TSocket final : public Object {
public:
    Field<long long> nPort = 0;
    Field<long long> nSocket = -1;
    Field<Text> cIPAddr;
    Field<Value> Cargo;
    Field<Text> cMsg; // the last data received
    Field<Text> cReadScript, cCloseScript;

    host::Socket socket;
    int watch = 0;
    bool listening = false;

    void startWatch() {
        nSocket = socket.descriptor();
        watch = kit::watchSocket(socket.descriptor(), [self = Ref<TSocket>(this)] { self->readable(); });
        served().push_back(Ref<TSocket>(this));
    }

    long long SendData(const Text& data) {
        if (!socket.isOpen()) return -1;
        return socket.send(data.view()) == 0 ? static_cast<long long>(data.size()) : -1;
    }

    Text GetData() { return cMsg(); }

    void End() {
        if (watch) kit::unwatchSocket(watch);
        watch = 0;
        socket.close();
        nSocket = -1;
        auto& all = served();
        all.erase(
            std::remove_if(all.begin(), all.end(), [this](const Ref<TSocket>& s) { return s.get() == this; }),
            all.end());
    }

private:
    void readable() {
        Ref<TSocket> keep(this);
        if (listening) return accept();
        int error = 0;
        const std::string data = socket.receive(host::Socket::maxReceive, 0, &error);
        if (!data.empty()) {
            cMsg = Text(data);
            core::upcall::runScript(cReadScript().view(), {Value(Text(data)), Value(Ref<Object>(this))});
            return;
        }
        if (error == host::SocketTimedOut) return;
        const Text last = cMsg();
        End();
        core::upcall::runScript(cCloseScript().view(), {Value(last)});
    }

    void accept() {
        int error = 0;
        host::Socket peer = socket.accept(0, &error);
        if (!peer.isOpen()) return;
        Ref<TSocket> client = make<TSocket>();
        client->setClass(runtime().findClass("TSOCKET"));
        client->nPort = nPort();
        client->cIPAddr = Text(peer.peerAddress());
        client->Cargo = Value(1LL);
        client->cReadScript = cReadScript();
        client->cCloseScript = cCloseScript();
        client->socket = std::move(peer);
        client->startWatch();
    }
};

Text scriptName(const Value& given, const char* fallback) {
    return given.isText() && !given.text().trimmed().empty() ? given.text().trimmed() : Text(fallback);
}

// VXSERVER(nPort, cRead, cWrite, cClose): the listening socket; NIL when the port cannot be had.
Value vxServer(const Value& portGiven, const Value& read, const Value&, const Value& close) {
    const long long port = portGiven.isNumber() ? portGiven.integer() : 2000;
    if (port < 0 || port > 65535) return Value();
    int error = 0;
    host::Socket listener = host::Socket::listen(static_cast<std::uint16_t>(port), &error);
    if (!listener.isOpen()) return Value();
    Ref<TSocket> server = make<TSocket>();
    server->setClass(runtime().findClass("TSOCKET"));
    server->listening = true;
    server->nPort = listener.port();
    server->cReadScript = scriptName(read, "SERVERREAD");
    server->cCloseScript = scriptName(close, "SERVERCLOSE");
    server->socket = std::move(listener);
    server->startWatch();
    return Value(Ref<Object>(server.get()));
}

// IP_HEXTODEC(cHex): the value of a hexadecimal text; letters count in either case.
double ipHexToDec(const Text& hex) {
    double value = 0;
    for (const char c : hex.trimmed().view()) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : std::isxdigit(static_cast<unsigned char>(c))
                              ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                              : -1;
        if (digit < 0) break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

void bindSocketServer(Runtime& rt) {
    rt.defineClass<TSocket>("TSOCKET")
        .member("nPort", &TSocket::nPort)
        .member("nSocket", &TSocket::nSocket)
        .member("cIPAddr", &TSocket::cIPAddr)
        .member("Cargo", &TSocket::Cargo)
        .member("cMsg", &TSocket::cMsg)
        .method("SendData", &TSocket::SendData)
        .method("GetData", &TSocket::GetData)
        .method({"End", "Close"}, &TSocket::End);
    rt.function("VXSERVER", &vxServer);
    rt.function("IP_HEXTODEC", &ipHexToDec);
}

} // namespace shell::system
