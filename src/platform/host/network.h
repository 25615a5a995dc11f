// Names and TCP sockets. Error numbers keep the Windows socket numbering (error_number.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The IPv4 address of a host name, dotted ("192.168.1.10"); "0.0.0.0" when it cannot be found.
std::string lookUpHost(std::string_view name);

// This machine's address on its network: the first IPv4 address of an interface that is up and
// not the loopback, dotted; "127.0.0.1" when it has none.
std::string localAddress();

class Socket {
public:
    Socket() = default;
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    // Connects to a host (name or address) and port, giving up after timeoutMs.
    static Socket connect(std::string_view host, std::uint16_t port, int timeoutMs, int* error = nullptr);
    // Listens on a port (0: any free one; port() tells which) of the given address ("" for all).
    static Socket listen(std::uint16_t port, int* error = nullptr, std::string_view address = {});

    bool isOpen() const { return fd_ >= 0; }
    // A connection to a listening socket, waiting at most timeoutMs (negative: for ever).
    Socket accept(int timeoutMs, int* error = nullptr);
    // Sends all the bytes; 0 or an error number.
    int send(std::string_view bytes);
    // Up to maxBytes that arrive within timeoutMs (negative: for ever). An empty text with error 0
    // means the peer closed the connection; a timeout gives 10060.
    // At most maxReceive bytes come back from one call, whatever maxBytes asks for.
    static constexpr std::size_t maxReceive = std::size_t{64} * 1024;
    std::string receive(std::size_t maxBytes, int timeoutMs, int* error = nullptr);
    void close();

    // The system's number for the socket, for a loop that waits on it; -1 when closed.
    int descriptor() const { return fd_; }
    std::uint16_t port() const;      // the local port
    std::string peerAddress() const; // dotted address of the other end, "" when none

private:
    int fd_ = -1;
};

} // namespace host
