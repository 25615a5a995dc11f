// Sending files to a server: by FTP into a folder that is made when missing, replacing files of
// the same name, or by HTTP PUT. The login goes to the transfer only: never into a file, a log, a
// command line or an error text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct UploadServer {
    // "name", "name:port", or with a scheme: "ftp://", "ftps://", "http://" or "https://" (FTP
    // when none is given).
    std::string address;
    std::string user;
    std::string password;
    int timeoutSeconds = 60;
    // FTP only: with a CA file the connection must be TLS and the server's certificate and host
    // name are verified against it; without one TLS is used when the server offers it.
    std::string caFile;
};

struct UploadFile {
    std::string local;      // a script's path of the file to send
    std::string remoteName; // the name it gets in the remote folder
};

struct UploadOutcome {
    bool ok = false;
    // One line for each file tried, CR LF ended: its name and how its transfer ended.
    std::string log;
};

// Sends the files in order into the remote folder (parts separated by "\" or "/"; "." and ".."
// parts are refused) and stops at the first that fails.
UploadOutcome uploadFiles(const UploadServer& server, std::string_view remoteFolder,
                          const std::vector<UploadFile>& files);

// Sends each file over FTP, in binary, into a folder reached from the login's own folder by
// making ("mkdir", a folder already there is fine) and entering ("cd") each of the folders in
// turn; a file of the same name is deleted first ("del", none there is fine). Each file has a
// connection of its own. A folder or name holding CR, LF, "/", "\\", "." or ".." alone is refused
// before anything is sent; a failed login, "cd" or transfer stops there.
UploadOutcome ftpReplaceFiles(const UploadServer& server, const std::vector<std::string>& folders,
                              const std::vector<UploadFile>& files);

} // namespace host
