#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tarnwick::base {

// What went wrong, coarse enough for a caller to choose a message or an exit
// code; the exact words live in Error::Reason.
enum class ErrorKind {
    NotFound,          // no such file or directory
    PermissionDenied,  // the file or its directory may not be read or written
    IsDirectory,       // a directory where a file was wanted
    NotRegular,        // a device, socket or similar where a file was wanted
    TooLarge,          // larger than the reader accepts
    NoSpace,           // the disk or the quota is full
    Io,                // any other failure of the operating system
    Format,            // the bytes are not what the reader understands
    Unsupported,       // understood, but a variant this program does not handle
    Empty,             // nothing to read
};

// A failure with the file it concerns and a reason fit for a person.
class Error {
public:
    Error(ErrorKind kind, std::string file, std::string reason)
        : kind_(kind), file_(std::move(file)), reason_(std::move(reason)) {}

    ErrorKind Kind() const { return kind_; }
    const std::string& File() const { return file_; }
    const std::string& Reason() const { return reason_; }
    // "FILE: reason", or the reason alone when no file is concerned.
    std::string Text() const { return file_.empty() ? reason_ : file_ + ": " + reason_; }

private:
    ErrorKind kind_;
    std::string file_;
    std::string reason_;
};

// A value or the Error that prevented it.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}      // NOLINT: implicit by design
    Result(Error error) : error_(std::move(error)) {}  // NOLINT: implicit by design

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }

    // Only when Ok().
    T& Value() & { return *value_; }
    const T& Value() const& { return *value_; }
    T&& Value() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }

    // Only when !Ok().
    const Error& Err() const { return *error_; }

private:
    std::optional<T> value_;
    std::optional<Error> error_;
};

// Success, or the Error that prevented it.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}  // NOLINT: implicit by design

    static Status Success() { return {}; }

    bool Ok() const { return !error_.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Only when !Ok().
    const Error& Err() const { return *error_; }

private:
    std::optional<Error> error_;
};

}  // namespace tarnwick::base
