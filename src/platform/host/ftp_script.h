// FTP client scripts run in this process over libcurl: the commands a command-line FTP client
// reads from its script file, one a line, with its own log of what each did. Nothing is written
// for the script itself, and the password never reaches the log, a file or a command line.
//
// The commands: open HOST [PORT]; user NAME [PASSWORD] (without a password, the next line is
// it); binary, ascii (type); cd DIR, lcd DIR, pwd; get (recv) REMOTE [LOCAL]; put (send) LOCAL
// [REMOTE]; delete NAME, mkdir DIR, rmdir DIR, rename FROM TO; ls, dir [DIR]; bye, quit, close,
// disconnect. prompt, hash, bell, verbose, glob and debug change nothing here. Anything else is
// logged as unknown and skipped; a failed command is logged and the script goes on, as the
// client does.
#pragma once

#include <string>
#include <string_view>

namespace host {

struct FtpScriptOptions {
    // With a CA file the connection must be TLS, its certificate and host name checked against
    // it; without one TLS is used when the server offers it.
    std::string caFile;
    int timeoutSeconds = 60;
    // The folder that local names are relative to until "lcd" (a script's path; "" the current one).
    std::string localFolder;
};

struct FtpScriptOutcome {
    std::string log; // CR LF lines: "ftp> command" and then what became of it
    int failed = 0;  // the commands that failed
    bool connected = false;
};

FtpScriptOutcome runFtpScript(std::string_view script, const FtpScriptOptions& options = {});

} // namespace host
