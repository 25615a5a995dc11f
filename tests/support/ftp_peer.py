# A local FTP server for the upload tests: serves one folder to one login on a free loopback port,
# writes the port to a file once it listens, and ends when a file named like that one plus ".stop"
# appears or after the given number of seconds.
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root, port_file, user, password, seconds = sys.argv[1:6]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmw")
FTPHandler.authorizer = authorizer
FTPHandler.auth_failed_timeout = 0
server = FTPServer(("127.0.0.1", 0), FTPHandler)
with open(port_file + ".part", "w") as f:
    f.write(str(server.socket.getsockname()[1]))
os.replace(port_file + ".part", port_file)
deadline = time.monotonic() + float(seconds)
while time.monotonic() < deadline and not os.path.exists(port_file + ".stop"):
    server.serve_forever(timeout=0.1, blocking=False)
server.close_all()
