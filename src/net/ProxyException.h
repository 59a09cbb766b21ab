#pragma once
#include <exception>
#include <stdexcept>
#include <string>

// A proxy tunnel that could not be set up. Its text never holds the proxy
// password.
class ProxyException : public std::runtime_error {
public:
    explicit ProxyException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner(std::move(inner)) {}
    std::exception_ptr inner;
};
