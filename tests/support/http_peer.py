# A local web server for the download cases: serves the folder <state>/root on a free loopback
# port, written to <state>/port once it listens. A file whose name begins with "cortado" is
# answered with the length of the whole file and only its first half, then the connection is
# dropped, as a transfer cut short would be. "start <state>" returns once it listens; "stop <state>" ends it. It ends by
# itself after an hour.
import http.server
import os
import signal
import sys
import threading

command, state = sys.argv[1], sys.argv[2]
root = os.path.join(state, "root")


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=root, **kwargs)

    def log_message(self, *args):
        pass

    def do_GET(self):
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
    with open(os.path.join(state, "port.part"), "w") as f:
        f.write(str(server.server_address[1]))
    with open(os.path.join(state, "pid"), "w") as f:
        f.write(str(os.getpid()))
    os.replace(os.path.join(state, "port.part"), os.path.join(state, "port"))
    threading.Timer(3600, server.shutdown).start()
    server.serve_forever()


if command == "start":
    os.makedirs(root, exist_ok=True)
    for name in ("port", "pid"):
        if os.path.exists(os.path.join(state, name)):
            os.remove(os.path.join(state, name))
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
