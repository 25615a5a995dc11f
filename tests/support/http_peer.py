# A local web server for the download cases: serves the folder <state>/root on a free loopback
# port, written to <state>/port once it listens. A file whose name begins with "cortado" is
# answered with the length of the whole file and only its first half, then the connection is
# dropped, as a transfer cut short would be. The same folder is served over TLS on a second
# port (<state>/tlsport), with a certificate for 127.0.0.1 made at start (<state>/cert.pem, its
# own CA). Each request's path, as it came, is appended to <state>/requests.log, so a case can
# tell that nothing was asked. "start <state>" returns once both listen; "stop <state>" ends it. It ends by itself
# after an hour.
import http.server
import os
import signal
import ssl
import subprocess
import sys
import threading

command, state = sys.argv[1], sys.argv[2]
root = os.path.join(state, "root")
log_lock = threading.Lock()


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=root, **kwargs)

    def log_message(self, *args):
        pass

    def do_GET(self):
        with log_lock, open(os.path.join(state, "requests.log"), "a") as log:
            log.write(self.path + "\n")
        path = self.translate_path(self.path)
        if not os.path.basename(path).lower().startswith("cortado"):
            return super().do_GET()
        if not os.path.isfile(path):
            return self.send_error(404)
        data = open(path, "rb").read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data[: len(data) // 2])
        self.wfile.flush()
        self.close_connection = True


def serve():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    tls = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(state, "cert.pem"), os.path.join(state, "key.pem"))
    tls.socket = context.wrap_socket(tls.socket, server_side=True)
    with open(os.path.join(state, "tlsport"), "w") as f:
        f.write(str(tls.server_address[1]))
    threading.Thread(target=tls.serve_forever, daemon=True).start()
    with open(os.path.join(state, "port.part"), "w") as f:
        f.write(str(server.server_address[1]))
    with open(os.path.join(state, "pid"), "w") as f:
        f.write(str(os.getpid()))
    os.replace(os.path.join(state, "port.part"), os.path.join(state, "port"))
    threading.Timer(3600, server.shutdown).start()
    server.serve_forever()


if command == "start":
    os.makedirs(root, exist_ok=True)
    for name in ("port", "pid", "tlsport", "requests.log"):
        if os.path.exists(os.path.join(state, name)):
            os.remove(os.path.join(state, name))
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", os.path.join(state, "key.pem"), "-out", os.path.join(state, "cert.pem")],
                   check=True, capture_output=True)
    if os.fork() == 0:
        os.setsid()
        devnull = os.open(os.devnull, os.O_RDWR)
        for fd in (0, 1, 2):
            os.dup2(devnull, fd)
        serve()
        os._exit(0)
    import time
    for _ in range(100):
        if os.path.exists(os.path.join(state, "port")):
            sys.exit(0)
        time.sleep(0.05)
    sys.exit(1)
elif command == "stop":
    try:
        os.kill(int(open(os.path.join(state, "pid")).read()), signal.SIGTERM)
    except (OSError, ValueError):
        pass
