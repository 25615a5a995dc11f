/*
 * Runs a script of ftp client commands through libcurl and returns a log written like the client's
 * own output, with a count of the commands that failed. Each line is split into words, echoed and
 * dispatched by its first word. Host, login, folders and transfer type are kept between the
 * commands, because the curl handle is reset before each request and set up again from them. A
 * request therefore follows one order: prepare, then its own options, then perform, which writes
 * the result to the log. A failed command does not stop the script.
 */
#include "platform/host/ftp_script.h"

#include "platform/host/codepage.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/host/replacement_file.h"
#include "platform/host/transfer_handle.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <vector>

namespace host {

namespace {

// libcurl does not copy a list given to CURLOPT_QUOTE, so the unique_ptr using this must live
// until perform has returned.
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// The cast is needed because tolower is undefined for negative values, which letters above 127
// have where char is signed.
std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Quotes group words and are themselves removed: put "my file.txt" x gives three words. inWord is
// kept apart from word so that "" yields an empty word instead of none. A quote left open runs to
// the end of the line.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    bool quoted = false, inWord = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) out.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) out.push_back(word);
    return out;
}

// libcurl takes any return value other than the number of bytes offered as a failure and ends the
// transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// When the write fails, the 0 makes libcurl stop, and get then abandons the file.
std::size_t toFile(char* data, std::size_t size, std::size_t count, void* user) {
    auto* file = static_cast<ReplacementFile*>(user);
    return file->write(std::string_view(data, size * count)) == 0 ? size * count : 0;
}

// A view into bytes owned by the caller, who must keep them until the upload ends. at does not
// pass bytes.size(), so the subtraction in fromBytes cannot wrap.
struct Source {
    std::string_view bytes;
    std::size_t at = 0;
};

// For 20000 bytes and a buffer of 16384, the calls give 16384, then 3616, then 0, which libcurl
// reads as the end of the data.
std::size_t fromBytes(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* s = static_cast<Source*>(user);
    const std::size_t n = std::min(size * count, s->bytes.size() - s->at);
    std::copy_n(s->bytes.data() + s->at, n, buffer);
    s->at += n;
    return n;
}

// options_ is a reference, so the options must outlive this object. run moves the outcome out at
// its end, so an object serves one script.
class Transfer {
public:
    Transfer(const FtpScriptOptions& options)
        : options_(options)
        , local_(options.localFolder) {
        curl_ = newTransfer();
    }

    FtpScriptOutcome run(std::string_view script) {
        std::vector<std::string> lines;
        std::string line;
        for (const char c : script) {
            // Dropping every carriage return lets scripts with Windows and Unix line ends give the
            // same lines. A last line without a line feed is still run.
            if (c == '\r') continue;
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        if (!line.empty()) lines.push_back(line);
        for (std::size_t i = 0; i < lines.size() && !ended_; ++i) {
            std::vector<std::string> w = wordsOf(lines[i]);
            if (w.empty()) continue;
            const std::string verb = lower(w[0]);
            // The password of a "user" without one is the next line, whole.
            if (verb == "user" && w.size() == 2 && i + 1 < lines.size()) w.push_back(lines[++i]);
            echo(verb, w);
            command(verb, w);
        }
        return std::move(out_);
    }

private:
    const FtpScriptOptions& options_;
    // One handle serves the whole script: a reset clears its options but keeps its open
    // connections, which later requests can use again.
    TransferHandle curl_;
    FtpScriptOutcome out_;
    std::string host_, port_ = "21", user_, password_;
    std::vector<std::string> remote_; // the folders entered from the login's own ("" first: absolute)
    std::string local_;
    bool binary_ = true, ended_ = false;

    void say(const std::string& text) { out_.log += text + "\r\n"; }

    // The count and the log line go together; the loop in run carries on with the next line.
    void fail(const std::string& text) {
        ++out_.failed;
        say(text);
    }

    // The words after the user name are masked, so the password stays out of the log also when run
    // took it from the following line. "user bob pw" is shown as "ftp> user bob *****".
    void echo(const std::string& verb, const std::vector<std::string>& w) {
        std::string shown = "ftp> ";
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (i) shown += ' ';
            shown += verb == "user" && i >= 2 ? std::string("*****") : w[i];
        }
        say(shown);
    }

    // Script text is in the Windows code page, while URLs are built from UTF-8. "a b" becomes
    // "a%20b". A slash would be encoded too, so the path must be split before this is called. The
    // result belongs to libcurl and has to go back through curl_free.
    std::string escaped(const std::string& part) {
        const std::string utf8 = ansiToUtf8(part);
        char* e = curl_easy_escape(curl_.get(), utf8.c_str(), static_cast<int>(utf8.size()));
        std::string out = e ? e : "";
        curl_free(e);
        return out;
    }

    // The URL of a name in the remote folder ("" for the folder itself, with its closing slash).
    std::string urlOf(const std::string& name, bool folder = false) {
        std::string url = "ftp://" + host_ + ":" + port_ + "/";
        std::vector<std::string> parts = remote_;
        std::string rest = name;
        if (!rest.empty() && rest[0] == '/') {
            parts = {""};
            rest.erase(0, 1);
        }
        for (std::size_t at = 0; !rest.empty() && at <= rest.size();) {
            std::size_t slash = rest.find('/', at);
            if (slash == std::string::npos) slash = rest.size();
            const std::string part = rest.substr(at, slash - at);
            at = slash + 1;
            // Doubled slashes and "." name no folder of their own, so "a//./b" is the same as
            // "a/b".
            if (part.empty() || part == ".") continue;
            if (part == ".." && !parts.empty() && !parts.back().empty())
                parts.pop_back();
            else
                parts.push_back(part);
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // An absolute path starts with an escaped "/" after the login's folder.
            if (i == 0 && parts[i].empty()) {
                url += "%2F";
                if (parts.size() > 1) url += "/";
                continue;
            }
            url += escaped(parts[i]);
            if (i + 1 < parts.size() || folder) url += "/";
        }
        return url;
    }

    // The reset comes first, so that settings such as NOBODY, UPLOAD or QUOTE do not leak from one
    // command into the next; the caller must set its own options after this call. problem needs
    // room for CURL_ERROR_SIZE characters and must live through perform, since libcurl writes its
    // message there.
    void prepare(char* problem) {
        CURL* c = curl_.get();
        curl_easy_reset(c);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, problem);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
        // Keeps libcurl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
        curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(options_.timeoutSeconds));
        // libcurl copies strings, so temporaries such as urlOf(...).c_str() may be passed. It
        // keeps mere pointers to lists, callback data and the error buffer.
        curl_easy_setopt(c, CURLOPT_USERNAME, user_.empty() ? "anonymous" : user_.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password_.c_str());
        // The whole folder path is sent in one change of directory instead of one for each part.
        curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
        curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, binary_ ? 0L : 1L);
        useTlsRule(c, options_.caFile);
    }

    // Performs what prepare and the caller set; logs the server's last answer, or why it failed.
    bool perform(const char* problem, const std::string& done) {
        const CURLcode code = curl_easy_perform(curl_.get());
        long answer = 0;
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &answer);
        if (code != CURLE_OK) {
            // The message in the buffer tells more than the general text for the code, but it can
            // be empty. Line ends are cut so that the entry stays on one line of the log.
            std::string why = problem[0] ? problem : curl_easy_strerror(code);
            while (!why.empty() && (why.back() == '\n' || why.back() == '\r'))
                why.pop_back();
            // An answer of 0 means that no reply code came from the server, for instance when the
            // connection failed, and is then left out.
            fail((answer ? std::to_string(answer) + " " : std::string()) + why);
            return false;
        }
        // Set by the first request that succeeds, not by "open", which sends nothing.
        out_.connected = true;
        say(std::to_string(answer ? answer : 226) + " " + done);
        return true;
    }

    // Tests whether "open" has named a host, not whether a connection exists; the request that
    // follows makes or reuses one.
    bool needConnection() {
        if (!host_.empty()) return true;
        fail("Not connected.");
        return false;
    }

    // A name that starts with a slash of either kind, or has a colon as its second character, is
    // taken as complete. With local_ at "C:\out", "a.txt" becomes "C:\out\a.txt", and "D:\a.txt"
    // stays as it is.
    std::string localPath(const std::string& name) {
        if (local_.empty() || name.find_first_of("\\/") == 0 || (name.size() > 1 && name[1] == ':'))
            return name;
        const char last = local_.back();
        return local_ + (last == '\\' || last == '/' ? "" : "\\") + name;
    }

    // Gives get and put their default target: "get pub/a.txt" writes "a.txt" in the local folder.
    static std::string lastPart(const std::string& path) {
        const std::size_t cut = path.find_last_of("\\/");
        return cut == std::string::npos ? path : path.substr(cut + 1);
    }

    // Sends one raw command to the server. NOBODY keeps libcurl from fetching a listing of the
    // folder in the URL. A refusal by the server makes the request fail, so perform logs and
    // counts it.
    void quoted(const std::string& ftpCommand, const std::string& done) {
        if (!needConnection()) return;
        char problem[CURL_ERROR_SIZE] = "";
        prepare(problem);
        std::unique_ptr<curl_slist, ListDeleter> list(curl_slist_append(nullptr, ftpCommand.c_str()));
        std::string ignored;
        curl_easy_setopt(curl_.get(), CURLOPT_URL, urlOf("", true).c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl_.get(), CURLOPT_QUOTE, list.get());
        perform(problem, done);
    }

    void command(const std::string& verb, const std::vector<std::string>& w) {
        // A missing word reads as an empty string, so the branches need no length checks of their
        // own.
        const auto arg = [&](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
        if (verb == "open") {
            host_ = arg(1);
            // A new "open" goes back to port 21 and the login's folder unless a port is given, but
            // keeps the user and password.
            port_ = w.size() > 2 ? arg(2) : "21";
            remote_.clear();
            // The host goes into the URL unescaped, and each of these characters would change how
            // the URL is divided: in "h/x" the "x" would become part of the path.
            if (host_.empty() || host_.find_first_of("/@?#") != std::string::npos) {
                host_.clear();
                fail("Unknown host.");
            } else {
                say("Connected to " + host_ + ".");
            }
        } else if (verb == "user") {
            // The login is stored even without a host, as prepare passes it along with every
            // request. The request below transfers nothing and shows at once whether the server
            // accepts it.
            user_ = arg(1);
            password_ = arg(2);
            if (!needConnection()) return;
            char problem[CURL_ERROR_SIZE] = "";
            prepare(problem);
            curl_easy_setopt(curl_.get(), CURLOPT_URL, urlOf("", true).c_str());
            curl_easy_setopt(curl_.get(), CURLOPT_NOBODY, 1L);
            perform(problem, "User " + user_ + " logged in.");
        } else if (verb == "binary" || verb == "bin" || (verb == "type" && lower(arg(1)) == "binary")) {
            // Nothing is sent here, and the reply is our own text; the next prepare passes the
            // type on.
            binary_ = true;
            say("200 Type set to I.");
        } else if (verb == "ascii" || (verb == "type" && lower(arg(1)) == "ascii")) {
            binary_ = false;
            say("200 Type set to A.");
        } else if (verb == "cd") {
            if (!needConnection()) return;
            const std::vector<std::string> before = remote_;
            // The URL must be built before enter runs, because urlOf adds the name to remote_
            // itself. From {"a"}, "cd b" asks for a/b; after enter it would ask for a/b/b.
            const std::string url = urlOf(arg(1), true);
            char problem[CURL_ERROR_SIZE] = "";
            prepare(problem);
            curl_easy_setopt(curl_.get(), CURLOPT_URL, url.c_str());
            curl_easy_setopt(curl_.get(), CURLOPT_NOBODY, 1L);
            enter(arg(1));
            // enter has already changed remote_; when the server refuses, the old folders come
            // back and later commands keep working there.
            if (!perform(problem, "Directory changed.")) remote_ = before;
        } else if (verb == "lcd") {
            local_ = localPath(arg(1));
            if (!folderExists(local_)) {
                local_ = options_.localFolder;
                fail(arg(1) + ": File not found");
            } else {
                say("Local directory now " + local_ + ".");
            }
        } else if (verb == "pwd") {
            // Answered from remote_ without asking the server. The empty first part of an absolute
            // path shows as nothing, so {"pub", "in"} and {"", "pub", "in"} both give "/pub/in".
            std::string shown;
            for (const std::string& p : remote_)
                shown += p.empty() ? "" : "/" + p;
            say("257 \"" + (shown.empty() ? std::string("/") : shown) + "\" is the current directory.");
        } else if (verb == "get" || verb == "recv") {
            get(arg(1), w.size() > 2 ? arg(2) : lastPart(arg(1)));
        } else if (verb == "put" || verb == "send") {
            put(arg(1), w.size() > 2 ? arg(2) : lastPart(arg(1)));
        } else if (verb == "delete" || verb == "del") {
            quoted("DELE " + arg(1), "File deleted.");
        } else if (verb == "mkdir" || verb == "md") {
            quoted("MKD " + arg(1), "Directory created.");
        } else if (verb == "rmdir" || verb == "rd") {
            quoted("RMD " + arg(1), "Directory removed.");
        } else if (verb == "rename" || verb == "ren") {
            if (!needConnection()) return;
            char problem[CURL_ERROR_SIZE] = "";
            prepare(problem);
            // The server expects RNTO right after RNFR, so both go in one list, which libcurl
            // sends in order over one connection.
            curl_slist* l = curl_slist_append(nullptr, ("RNFR " + arg(1)).c_str());
            l = curl_slist_append(l, ("RNTO " + arg(2)).c_str());
            std::unique_ptr<curl_slist, ListDeleter> list(l);
            curl_easy_setopt(curl_.get(), CURLOPT_URL, urlOf("", true).c_str());
            curl_easy_setopt(curl_.get(), CURLOPT_NOBODY, 1L);
            curl_easy_setopt(curl_.get(), CURLOPT_QUOTE, list.get());
            perform(problem, "File renamed.");
        } else if (verb == "ls" || verb == "dir") {
            if (!needConnection()) return;
            char problem[CURL_ERROR_SIZE] = "";
            prepare(problem);
            std::string listing;
            curl_easy_setopt(curl_.get(), CURLOPT_URL, urlOf(arg(1), true).c_str());
            // "ls" asks for bare names, "dir" for the server's full listing.
            curl_easy_setopt(curl_.get(), CURLOPT_DIRLISTONLY, verb == "ls" ? 1L : 0L);
            curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, &collect);
            curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &listing);
            // perform logs its closing line before the listing can be added, so the place is
            // remembered and the listing is inserted ahead of that line. A failed request adds
            // none of what had arrived.
            const std::size_t before = out_.log.size();
            if (perform(problem, "Transfer complete.")) {
                std::string lines;
                // Servers end lines with or without a carriage return; dropping it and writing
                // both characters at each line feed gives the log one form.
                for (const char c : listing)
                    if (c != '\r') lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
                out_.log.insert(before, lines);
            }
        } else if (verb == "bye" || verb == "quit" || verb == "close" || verb == "disconnect") {
            say("221 Goodbye.");
            // "close" and "disconnect" let the script go on, but without a host the commands that
            // need one fail until the next "open".
            if (verb == "bye" || verb == "quit") ended_ = true;
            host_.clear();
        } else if (verb == "prompt" || verb == "hash" || verb == "bell" || verb == "verbose" ||
                   verb == "glob" || verb == "debug") {
        } else {
            // The settings named in the branch above, such as "prompt" and "hash", are accepted
            // without effect, so they do not count as failures.
            fail("Invalid command.");
        }
    }

    // Records the folder without contacting the server. From {"a"}, "../b/./c" leads to {"b",
    // "c"}; "/x" leads to {"", "x"}, where the empty first part marks an absolute path.
    void enter(const std::string& path) {
        std::string rest = path;
        if (!rest.empty() && rest[0] == '/') {
            remote_ = {""};
            rest.erase(0, 1);
        }
        std::size_t at = 0;
        // at ends one past the length after the last part, which stops the loop. An empty path is
        // tested separately because 0 <= 0 would let it in.
        while (at <= rest.size() && !rest.empty()) {
            std::size_t slash = rest.find('/', at);
            if (slash == std::string::npos) slash = rest.size();
            const std::string part = rest.substr(at, slash - at);
            at = slash + 1;
            if (part.empty() || part == ".") continue;
            if (part == ".." && !remote_.empty() && !remote_.back().empty())
                remote_.pop_back();
            else if (part != "..")
                remote_.push_back(part);
        }
    }

    void get(const std::string& remote, const std::string& local) {
        if (!needConnection()) return;
        if (remote.empty()) return fail("Remote file name missing.");
        // The local file is begun before the request, so a place that cannot be written is
        // reported without any transfer.
        ReplacementFile file = ReplacementFile::begin(localPath(local));
        if (!file.isOpen())
            return fail(local + ": cannot be written (error " + std::to_string(file.error()) + ")");
        char problem[CURL_ERROR_SIZE] = "";
        prepare(problem);
        curl_easy_setopt(curl_.get(), CURLOPT_URL, urlOf(remote).c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, &toFile);
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &file);
        if (!perform(problem, "Transfer complete.")) return file.abandon();
        curl_off_t bytes = 0;
        curl_easy_getinfo(curl_.get(), CURLINFO_SIZE_DOWNLOAD_T, &bytes);
        // The commit comes after a complete download, and its failure counts as a failed command
        // although the transfer line is already in the log.
        if (const int e = file.commit(); e != 0)
            return fail(local + ": cannot be replaced (error " + std::to_string(e) + ")");
        say("ftp: " + std::to_string(bytes) + " bytes received.");
    }

    void put(const std::string& local, const std::string& remote) {
        if (!needConnection()) return;
        // The whole file is in memory before the server is contacted. The test below asks whether
        // it could be read, not whether it holds anything, so an empty file is sent as 0 bytes.
        // bytes must outlive perform, since source only points into it.
        const auto bytes = readWholeFile(localPath(local));
        if (!bytes) return fail(local + ": File not found");
        char problem[CURL_ERROR_SIZE] = "";
        prepare(problem);
        Source source{*bytes};
        curl_easy_setopt(curl_.get(), CURLOPT_URL, urlOf(remote).c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl_.get(), CURLOPT_READFUNCTION, &fromBytes);
        curl_easy_setopt(curl_.get(), CURLOPT_READDATA, &source);
        // Tells libcurl the length in advance, so that an upload which ends early is noticed as an
        // error.
        curl_easy_setopt(curl_.get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes->size()));
        if (perform(problem, "Transfer complete."))
            say("ftp: " + std::to_string(bytes->size()) + " bytes sent.");
    }
};

} // namespace

// The Transfer lives only for this call, so its reference to options stays valid; the outcome it
// returns owns its text.
FtpScriptOutcome runFtpScript(std::string_view script, const FtpScriptOptions& options) {
    Transfer transfer(options);
    return transfer.run(script);
}

} // namespace host
