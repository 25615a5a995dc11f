// Name look-up with getaddrinfo; sockets over the BSD interface with poll for timeouts.
#include "platform/host/network.h"

#include "platform/host/error_number.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace host {

namespace {

void report(int* error, int value) {
    if (error != nullptr) *error = value;
}

// Waits until the descriptor is ready; 0, 10060 on timeout, or another error number.
int waitFor(int fd, short events, int timeoutMs) {
    pollfd entry{fd, events, 0};
    for (;;) {
        // poll also returns for an error or a hang-up, whatever events were asked for. Ok
        // therefore means that the next call on the descriptor will not block, not that it will
        // succeed.
        const int ready = ::poll(&entry, 1, timeoutMs < 0 ? -1 : timeoutMs);
        if (ready > 0) return Ok;
        if (ready == 0) return SocketTimedOut;
        // A signal that interrupts the wait is no error; the loop polls again.
        if (errno != EINTR) return socketErrorNumber(errno);
    }
}

std::string dotted(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}

} // namespace

std::string lookUpHost(std::string_view name) {
    const std::string host(name.substr(0, name.find('\0')));
    if (host.empty()) return "0.0.0.0";
    addrinfo hints{};
    // With AF_INET the results are IPv4 only, which is what makes the cast to sockaddr_in below
    // valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return "0.0.0.0";
    // The text is copied out before the list that holds the address is freed.
    std::string address = dotted(*reinterpret_cast<const sockaddr_in*>(found->ai_addr));
    ::freeaddrinfo(found);
    return address;
}

std::string localAddress() {
    ifaddrs* all = nullptr;
    if (::getifaddrs(&all) != 0) return "127.0.0.1";
    std::string address = "127.0.0.1";
    for (const ifaddrs* i = all; i; i = i->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        address = dotted(*reinterpret_cast<const sockaddr_in*>(i->ifa_addr));
        break;
    }
    ::freeifaddrs(all);
    return address;
}

Socket::Socket(Socket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed first, or it would leak when overwritten.
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Socket::~Socket() {
    close();
}

void Socket::close() {
    // fd_ becomes -1 as the descriptor is closed. A second close must not reach the system, where
    // the same number may by then belong to another file.
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

Socket Socket::connect(std::string_view host, std::uint16_t port, int timeoutMs, int* error) {
    Socket socket;
    const std::string address = lookUpHost(host);
    if (address == "0.0.0.0") {
        report(error, SocketHostNotFound);
        return socket;
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    ::inet_pton(AF_INET, address.c_str(), &target.sin_addr);
    // The socket is non-blocking from the start, so that connect returns at once and waitFor can
    // apply the timeout. SOCK_CLOEXEC keeps the descriptor out of programs started later.
    socket.fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket.fd_ < 0) {
        report(error, socketErrorNumber(errno));
        return socket;
    }
    int result = Ok;
    if (::connect(socket.fd_, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        // EINPROGRESS is the normal answer of a non-blocking connect; any other error is final.
        if (errno != EINPROGRESS) {
            result = socketErrorNumber(errno);
        } else if ((result = waitFor(socket.fd_, POLLOUT, timeoutMs)) == Ok) {
            // The socket turns writable when the attempt ends, whether it succeeded or not, and
            // SO_ERROR tells which. A refused connection, for example, shows up here and not in
            // the wait.
            int pending = 0;
            socklen_t size = sizeof pending;
            ::getsockopt(socket.fd_, SOL_SOCKET, SO_ERROR, &pending, &size);
            if (pending != 0) result = socketErrorNumber(pending);
        }
    }
    // The error number is already in result, so closing cannot disturb it. The caller gets a
    // closed socket on failure.
    if (result != Ok) socket.close();
    report(error, result);
    return socket;
}

Socket Socket::listen(std::uint16_t port, int* error, std::string_view address) {
    Socket socket;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // Only a dotted IPv4 address is accepted here; a host name makes inet_pton return something
    // other than 1 and is reported as an address not available.
    if (!address.empty() && ::inet_pton(AF_INET, std::string(address).c_str(), &local.sin_addr) != 1) {
        report(error, SocketAddressNotAvailable);
        return socket;
    }
    socket.fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket.fd_ < 0) {
        report(error, socketErrorNumber(errno));
        return socket;
    }
    // SO_REUSEADDR has to be set before bind. It lets a restarted listener take its port again
    // while old connections are still in TIME_WAIT.
    const int yes = 1;
    ::setsockopt(socket.fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(socket.fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::listen(socket.fd_, SOMAXCONN) != 0) {
        // errno is read before close, which could change it.
        report(error, socketErrorNumber(errno));
        socket.close();
        return socket;
    }
    report(error, Ok);
    return socket;
}

Socket Socket::accept(int timeoutMs, int* error) {
    Socket accepted;
    if (fd_ < 0) {
        report(error, SocketNotConnected);
        return accepted;
    }
    if (const int waited = waitFor(fd_, POLLIN, timeoutMs); waited != Ok) {
        report(error, waited);
        return accepted;
    }
    // The flags of the listening socket are not inherited on Linux, so accept4 sets them again;
    // send and receive count on a non-blocking descriptor.
    accepted.fd_ = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    report(error, accepted.fd_ < 0 ? socketErrorNumber(errno) : Ok);
    return accepted;
}

int Socket::send(std::string_view bytes) {
    if (fd_ < 0) return SocketNotConnected;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a connection the peer has closed into an error number;
        // otherwise SIGPIPE would by default end the process.
        const ssize_t count = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (count >= 0) {
            // The system may take only part of the bytes. Of 100 bytes with 60 taken, the next
            // round sends the 40 from offset 60.
            done += static_cast<std::size_t>(count);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A full send buffer is waited out without a time limit, so the call lasts as long as
            // the peer takes to make room.
            if (const int waited = waitFor(fd_, POLLOUT, -1); waited != Ok) return waited;
        } else if (errno != EINTR) {
            return socketErrorNumber(errno);
        }
    }
    return Ok;
}

std::string Socket::receive(std::size_t maxBytes, int timeoutMs, int* error) {
    std::string bytes;
    if (fd_ < 0) {
        report(error, SocketNotConnected);
        return bytes;
    }
    if (const int waited = waitFor(fd_, POLLIN, timeoutMs); waited != Ok) {
        report(error, waited);
        return bytes;
    }
    // The cap comes before the resize, so a huge maxBytes does not allocate a huge buffer.
    maxBytes = std::min(maxBytes, maxReceive);
    bytes.resize(maxBytes);
    for (;;) {
        const ssize_t count = ::recv(fd_, bytes.data(), maxBytes, 0);
        if (count >= 0) {
            // A count of 0 leaves an empty text with Ok, which is how the caller sees that the
            // peer has closed.
            bytes.resize(static_cast<std::size_t>(count));
            report(error, Ok);
            return bytes;
        }
        if (errno != EINTR) {
            // Readiness can prove false by the time recv runs; that case is reported as a timeout,
            // even when the caller asked to wait for ever.
            report(error, errno == EAGAIN ? SocketTimedOut : socketErrorNumber(errno));
            return {};
        }
    }
}

std::uint16_t Socket::port() const {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    // After listening on port 0 this is where the number chosen by the system comes from. The
    // result 0 stands for a closed socket or a failed query.
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    return ntohs(local.sin_port);
}

std::string Socket::peerAddress() const {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (fd_ < 0 || ::getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
    return dotted(peer);
}

} // namespace host
