// The error numbers that scripts see through FError(), in the Windows numbering, and the one place
// where the system's errno values are turned into them.
#pragma once

#include <string>

namespace host {

enum ErrorNumber : int {
    Ok = 0,
    InvalidFunction = 1,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    NotEnoughMemory = 8,
    NotSameDevice = 17,
    WriteProtected = 19,
    SeekError = 25,
    GeneralFailure = 31,
    SharingViolation = 32,
    LockViolation = 33,
    InvalidParameter = 87,
    DiskFull = 112,
    InvalidName = 123,
    ModuleNotFound = 126,
    ProcedureNotFound = 127,
    FolderNotEmpty = 145,
    AlreadyExists = 183,
    NameTooLong = 206,
    // Sockets keep the Windows socket numbering.
    SocketInterrupted = 10004,
    SocketInvalidArgument = 10022,
    SocketAddressInUse = 10048,
    SocketAddressNotAvailable = 10049,
    SocketNetworkUnreachable = 10051,
    SocketConnectionAborted = 10053,
    SocketConnectionReset = 10054,
    SocketNotConnected = 10057,
    SocketTimedOut = 10060,
    SocketConnectionRefused = 10061,
    SocketHostUnreachable = 10065,
    SocketHostNotFound = 11001,
};

// The file error number for a failed system call's errno value.
int errorNumber(int errnoValue);

// As errorNumber, telling a missing folder (3) from a missing file (2) for a path that was not found.
int errorNumberForPath(int errnoValue, const std::string& linuxPath);

// The socket error number for a failed socket call's errno value.
int socketErrorNumber(int errnoValue);

} // namespace host
