#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

/** A loopback server that sends whatever bytes it is given, right or wrong, to one client at a time. */
class HttpServer
{
public:
    struct Reply
    {
        std::string bytes;

        /** If set, the connection then stalls until resume() is called, sends these and closes. */
        std::optional<std::string> bytesAfterStall = {};
    };

    explicit HttpServer (std::map<std::string, Reply> repliesByPath);
    ~HttpServer();

    /** The start of a response that announces this many bytes. */
    static std::string head (int status, size_t contentLength, const std::string& moreHeaders = {});
    static Reply whole (int status, const std::string& body) { return { head (status, body.size()) + body }; }

    std::string url (const std::string& path) const;

    [[nodiscard]] bool waitUntilStalled() const { return stalled.wait (20'000); }
    void resume() { resumed.signal(); }

private:
    void serve (juce::StreamingSocket& client);

    const std::map<std::string, Reply> replies;
    juce::StreamingSocket listener;
    juce::WaitableEvent stalled, resumed;
    std::atomic<bool> closing = false;
    std::thread thread;
};
