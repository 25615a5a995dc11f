#!/usr/bin/env python3
"""Zip archives a store case needs and the system cannot make itself:
    package_maker.py climb OUT    a member named "..\\x" beside a harmless one
    package_maker.py link OUT     a member that is a symbolic link to /etc/passwd
    package_maker.py nested OUT   one member SALTO/X.TXT, in a subfolder of the target
    package_maker.py stored OUT   one member C.TXT, stored uncompressed (so that a changed byte
                                  is found only by its CRC)
"""
import sys
import zipfile


def main():
    kind, out = sys.argv[1], sys.argv[2]
    with zipfile.ZipFile(out, "w") as z:
        if kind == "climb":
            z.writestr("BIEN.TXT", "bien\r\n")
            z.writestr(zipfile.ZipInfo("..\\x"), "fuera\r\n")
        elif kind == "link":
            info = zipfile.ZipInfo("enlace")
            info.create_system = 3
            info.external_attr = 0o120777 << 16
            z.writestr(info, "/etc/passwd")
        elif kind == "nested":
            z.writestr("SALTO/X.TXT", "salto\r\n")
        elif kind == "stored":
            z.writestr(zipfile.ZipInfo("C.TXT"), "C" * 200, compress_type=zipfile.ZIP_STORED)
        else:
            sys.exit("unknown kind " + kind)


if __name__ == "__main__":
    main()
