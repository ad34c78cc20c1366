#pragma once
// Runs a file operation that must not wait on a pipe. Should it wait (the
// fault), the pipe is opened from both ends to release it, so that the test
// fails instead of hanging.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

namespace quivela::test {

template <class Operation>
auto withoutWaiting(const std::string& pipe, Operation operation)
{
    auto running = std::async(std::launch::async, operation);
    if (running.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << pipe << ": the operation waits";
        const int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        }
    }
    return running.get();
}

} // namespace quivela::test
