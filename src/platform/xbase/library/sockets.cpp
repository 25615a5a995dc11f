// TCP sockets for scripts: the INET functions over the host layer's sockets, and host-name look-up.
// A socket is an object that closes itself when the last script reference goes. Every operation
// records its error number (Windows socket numbering, 0 for success) for INETERRORCODE, and the
// bytes it moved for INETCOUNT. The timeout, in milliseconds, applies to connecting, accepting and
// receiving; -1 (the default) waits for ever, except when connecting, which gives up after a
// minute. A failed host-name look-up gives "0.0.0.0".
#include "platform/host/environment.h"
#include "platform/host/error_number.h"
#include "platform/host/network.h"
#include "platform/xbase/library/library.h"

#include <utility>

namespace xb {

namespace {

constexpr int defaultConnectTimeout = 60'000;

class InetSocket final : public Object {
public:
    host::Socket socket;
    int timeout = -1;
    int error = 0;
    long long count = 0;
    std::string pending; // received and not yet handed to the script
    std::string peer;

    // Receives more bytes into `pending`; false on error, timeout or when the peer closed (error 0).
    bool fill(std::size_t most, int waitMs) {
        if (!socket.isOpen()) {
            error = host::SocketNotConnected;
            return false;
        }
        int e = 0;
        const std::string got = socket.receive(most, waitMs, &e);
        error = e;
        pending += got;
        return e == 0 && !got.empty();
    }
};

InetSocket* socketOf(std::string_view operation, const Value& v) {
    auto* s = dynamic_cast<InetSocket*>(v.object());
    if (s == nullptr) argumentError(operation, 3012, {});
    return s;
}

Text describe(int code) {
    switch (code) {
    case 0:
        return "Operación correcta"_t;
    case host::SocketTimedOut:
        return "Tiempo de espera agotado"_t;
    case host::SocketConnectionRefused:
        return "Conexión rechazada"_t;
    case host::SocketConnectionReset:
        return "Conexión reiniciada por el otro extremo"_t;
    case host::SocketConnectionAborted:
        return "Conexión interrumpida"_t;
    case host::SocketNotConnected:
        return "El socket no está conectado"_t;
    case host::SocketHostNotFound:
        return "Servidor no encontrado"_t;
    case host::SocketHostUnreachable:
    case host::SocketNetworkUnreachable:
        return "Servidor inalcanzable"_t;
    case host::SocketAddressInUse:
        return "La dirección ya está en uso"_t;
    default:
        return Text("Error de socket "_t) + std::to_string(code);
    }
}

Value inetCreate(std::optional<long long> timeout) {
    Ref<InetSocket> s(new InetSocket());
    if (timeout) s->timeout = static_cast<int>(*timeout);
    return Value(s);
}

std::uint16_t portOf(long long port) {
    return static_cast<std::uint16_t>(std::clamp<long long>(port, 0, 65535));
}

// INETCONNECT(cHost, nPort [, socket]): the socket, connected or carrying the error.
Value inetConnect(const Text& hostName, long long port, const Value& given) {
    Ref<InetSocket> s(given.isNil() ? new InetSocket() : socketOf("INETCONNECT", given));
    s->socket.close();
    s->pending.clear();
    int e = 0;
    s->socket = host::Socket::connect(hostName.view(), portOf(port),
                                      s->timeout < 0 ? defaultConnectTimeout : s->timeout, &e);
    s->error = e;
    s->peer = s->socket.isOpen() ? s->socket.peerAddress() : std::string();
    return Value(s);
}

// INETSERVER(nPort [, socket | cAddress] [, cAddress]): a socket listening on the port.
Value inetServer(long long port, const Value& second, const Value& third) {
    Ref<InetSocket> s(second.isObject() ? socketOf("INETSERVER", second) : new InetSocket());
    const Text address = second.isText() ? second.text() : third.text();
    int e = 0;
    s->socket = host::Socket::listen(portOf(port), &e, address.view());
    s->error = e;
    return Value(s);
}

// INETACCEPT(socket): the next connection, NIL after the timeout or on an error.
Value inetAccept(const Value& listening) {
    InetSocket* server = socketOf("INETACCEPT", listening);
    int e = 0;
    host::Socket accepted = server->socket.accept(server->timeout, &e);
    server->error = e;
    if (!accepted.isOpen()) return Value();
    Ref<InetSocket> s(new InetSocket());
    s->timeout = server->timeout;
    s->peer = accepted.peerAddress();
    s->socket = std::move(accepted);
    return Value(s);
}

// INETSEND(socket, cText [, nLength]): the bytes sent, -1 on an error.
long long inetSend(const Value& target, const Text& bytes, std::optional<long long> length) {
    InetSocket* s = socketOf("INETSEND", target);
    std::size_t n = bytes.size();
    if (length) n = static_cast<std::size_t>(std::clamp<long long>(*length, 0, static_cast<long long>(n)));
    if (!s->socket.isOpen()) {
        s->error = host::SocketNotConnected;
        return s->count = -1;
    }
    s->error = s->socket.send(bytes.view().substr(0, n));
    return s->count = s->error == 0 ? static_cast<long long>(n) : -1;
}

// Hands the script up to `most` bytes, waiting for them when `all` is set.
std::optional<std::string> take(InetSocket* s, std::size_t most, bool all) {
    if (s->pending.empty() && !s->fill(most, s->timeout) && s->error != 0) return std::nullopt;
    while (all && s->pending.size() < most && s->fill(most - s->pending.size(), s->timeout)) {
    }
    if (all && s->pending.size() < most && s->error != 0) return std::nullopt;
    std::string out = s->pending.substr(0, most);
    s->pending.erase(0, out.size());
    return out;
}

// INETRECV(socket, @cBuffer [, nLength]) and INETRECVALL: bytes received into the start of the
// buffer (at most nLength, else its length); 0 when the peer closed, -1 on an error or timeout.
// INETRECVALL waits until all of them came.
template <bool All> long long inetRecv(const Value& from, ByRef buffer, std::optional<long long> length) {
    InetSocket* s = socketOf("INETRECV", from);
    Text target = buffer.get().text();
    std::size_t most = length ? static_cast<std::size_t>(std::clamp<long long>(*length, 0, Text::maxSize - 1))
                              : target.size();
    if (most == 0) return s->count = 0;
    const auto got = take(s, most, All);
    if (!got) return s->count = -1;
    if (target.size() < got->size()) target.resize(got->size(), ' ');
    std::copy(got->begin(), got->end(), target.mutableData());
    buffer.set(Value(target));
    return s->count = static_cast<long long>(got->size());
}

// INETRECVENDBLOCK(socket [, cEnd = CR LF, @nBytes, nMaxLength, nBufferSize]): the text up to the
// end mark, without it. When the peer closes first, what came (NIL when nothing). NIL with nBytes
// -1 on an error, a timeout, or when nMaxLength bytes came without the mark (they stay unread).
Value inetRecvEndBlock(const Value& from, Text end, ByRef bytes, long long maxLength, long long bufferSize) {
    InetSocket* s = socketOf("INETRECVENDBLOCK", from);
    if (end.empty()) end = "\r\n";
    const std::size_t chunk = static_cast<std::size_t>(std::clamp<long long>(bufferSize, 1, 1 << 20));
    // Without nMaxLength a peer that never sends the mark is still bounded: 4096 buffers.
    const std::size_t limit =
        maxLength > 0 ? static_cast<std::size_t>(std::min<long long>(maxLength, Text::maxSize - 1))
                      : std::min<std::size_t>(chunk * 4096, Text::maxSize - 1);
    std::size_t searched = 0;
    while (true) {
        const auto at = s->pending.find(end.view(), searched);
        if (at != std::string::npos && at <= limit) {
            Text line(std::string_view(s->pending).substr(0, at));
            s->pending.erase(0, at + end.size());
            bytes.set(Value(s->count = static_cast<long long>(at) + static_cast<long long>(end.size())));
            return Value(line);
        }
        if (s->pending.size() >= limit + end.size()) {
            bytes.set(Value(s->count = -1));
            return Value();
        }
        searched = s->pending.size() >= end.size() ? s->pending.size() - end.size() + 1 : 0;
        if (!s->fill(chunk, s->timeout)) {
            if (s->error == 0 && !s->pending.empty()) { // closed after a last unended line
                Text rest(s->pending);
                s->pending.clear();
                bytes.set(Value(s->count = static_cast<long long>(rest.size())));
                return Value(rest);
            }
            bytes.set(Value(s->count = s->error == 0 ? 0 : -1));
            return Value();
        }
    }
}

Value inetRecvLine(const Value& from, ByRef bytes, long long maxLength, long long bufferSize) {
    return inetRecvEndBlock(from, "\r\n", bytes, maxLength, bufferSize);
}

// INETDATAREADY(socket [, nMilliseconds = 0]): 1 when bytes wait to be read, 0 when none came in
// time, -1 on an error or when the peer closed.
long long inetDataReady(const Value& of, long long waitMs) {
    InetSocket* s = socketOf("INETDATAREADY", of);
    if (!s->pending.empty()) return 1;
    if (s->fill(4096, static_cast<int>(std::max(0LL, waitMs)))) return 1;
    if (s->error == host::SocketTimedOut) {
        s->error = 0;
        return 0;
    }
    if (s->error == 0) s->error = host::SocketConnectionReset;
    return -1;
}

long long inetClose(const Value& of) {
    InetSocket* s = socketOf("INETCLOSE", of);
    if (!s->socket.isOpen()) {
        s->error = host::SocketNotConnected;
        return -1;
    }
    s->socket.close();
    s->pending.clear();
    s->error = 0;
    return 0;
}

long long inetErrorCode(const Value& of) {
    return socketOf("INETERRORCODE", of)->error;
}
Text inetErrorDesc(const Value& of) {
    return describe(socketOf("INETERRORDESC", of)->error);
}
long long inetCount(const Value& of) {
    return socketOf("INETCOUNT", of)->count;
}
Text inetAddress(const Value& of) {
    return Text(socketOf("INETADDRESS", of)->peer);
}
long long inetPort(const Value& of) {
    return socketOf("INETPORT", of)->socket.port();
}
long long inetGetTimeout(const Value& of) {
    return socketOf("INETGETTIMEOUT", of)->timeout;
}
Value inetSetTimeout(const Value& of, long long ms) {
    socketOf("INETSETTIMEOUT", of)->timeout = static_cast<int>(std::clamp<long long>(ms, -1, INT32_MAX));
    return Value();
}
Value inetClearTimeout(const Value& of) {
    socketOf("INETCLEARTIMEOUT", of)->timeout = -1;
    return Value();
}
long long inetStatus(const Value& of) {
    InetSocket* s = socketOf("INETSTATUS", of);
    return s->socket.isOpen() && s->error == 0 ? 1 : -1;
}
bool inetIsSocket(const Value& v) {
    return dynamic_cast<InetSocket*>(v.object()) != nullptr;
}
Text inetCrlf() {
    return "\r\n";
}
Value nothing() {
    return Value();
}

Text hostAddress(const Text& name) {
    return Text(host::lookUpHost(name.view()));
}
Text machineName() {
    return Text(host::machineName());
}

} // namespace

void bindSockets(Runtime& rt) {
    rt.defineClass<InetSocket>("HB_INETSOCKET");
    rt.function({"INETINIT", "INETCLEANUP"}, &nothing);
    rt.function("INETCREATE", &inetCreate);
    rt.function({"INETCONNECT", "INETCONNECTIP"}, &inetConnect);
    rt.function("INETSERVER", &inetServer);
    rt.function("INETACCEPT", &inetAccept);
    rt.function({"INETSEND", "INETSENDALL"}, &inetSend);
    rt.function("INETRECV", &inetRecv<false>);
    rt.function("INETRECVALL", &inetRecv<true>);
    rt.function("INETRECVLINE", &inetRecvLine, defaults(Value(), 0, 256));
    rt.function("INETRECVENDBLOCK", &inetRecvEndBlock, defaults("\r\n", Value(), 0, 256));
    rt.function("INETDATAREADY", &inetDataReady);
    rt.function({"INETCLOSE", "INETDESTROY"}, &inetClose);
    rt.function("INETERRORCODE", &inetErrorCode);
    rt.function("INETERRORDESC", &inetErrorDesc);
    rt.function("INETCOUNT", &inetCount);
    rt.function("INETADDRESS", &inetAddress);
    rt.function("INETPORT", &inetPort);
    rt.function("INETGETTIMEOUT", &inetGetTimeout);
    rt.function("INETSETTIMEOUT", &inetSetTimeout);
    rt.function("INETCLEARTIMEOUT", &inetClearTimeout);
    rt.function("INETSTATUS", &inetStatus);
    rt.function("INETISSOCKET", &inetIsSocket);
    rt.function("INETCRLF", &inetCrlf);
    rt.function({"INETGETHOST", "GETHOSTBYNAME"}, &hostAddress);
    rt.function("GETHOSTNAME", &machineName);
}

} // namespace xb
