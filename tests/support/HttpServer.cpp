/*
 * Answers HTTP requests on a loopback port with canned bytes, from a thread that handles one
 * client at a time. The constructor starts that thread, which hands each client to serve(). A
 * reply with a second part signals one event and waits on the other, so a test can act while the
 * response is incomplete.
 */
#include "tests/support/HttpServer.h"

#include <stdexcept>

namespace
{
void sendAll (juce::StreamingSocket& socket, std::string_view bytes)
{
    // One write may take only part of the bytes, so the rest is sent in further rounds.
    while (! bytes.empty())
    {
        const auto sent = socket.write (bytes.data(), static_cast<int> (bytes.size()));

        if (sent <= 0)
            return;

        bytes.remove_prefix (static_cast<size_t> (sent));
    }
}
} // namespace

HttpServer::HttpServer (std::map<std::string, Reply> repliesByPath)
    : replies (std::move (repliesByPath))
{
    // Port 0 lets the system choose a free one, which url() reads back.
    if (! listener.createListener (0, "127.0.0.1"))
        throw std::runtime_error ("Cannot listen on loopback");

    const auto acceptClients = [this]
    {
        while (! closing)
            if (listener.waitUntilReady (true, 10) == 1)
                if (const std::unique_ptr<juce::StreamingSocket> client { listener.waitForNextConnection() })
                    serve (*client);
    };

    thread = std::thread (acceptClients);
}

HttpServer::~HttpServer()
{
    // Set before resume(), so that a serve() woken from its stall returns to a loop that ends.
    closing = true;
    resume();
    thread.join();
}

std::string HttpServer::head (int status, size_t contentLength, const std::string& moreHeaders)
{
    return "HTTP/1.1 " + std::to_string (status) + " Status\r\nConnection: close\r\nContent-Length: "
           + std::to_string (contentLength) + "\r\n" + moreHeaders + "\r\n";
}

std::string HttpServer::url (const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string (listener.getBoundPort()) + path;
}

void HttpServer::serve (juce::StreamingSocket& client)
{
    std::string request;

    for (char c = 0; ! request.ends_with ("\r\n\r\n"); request += c)
        if (client.read (&c, 1, true) != 1)
            return;

    for (const auto& [path, reply] : replies)
    {
        // The space ends the path: "/a" does not match a request for "/ab".
        if (! request.starts_with ("GET " + path + " "))
            continue;

        sendAll (client, reply.bytes);

        if (reply.bytesAfterStall.has_value())
        {
            stalled.signal();
            resumed.wait();
            sendAll (client, *reply.bytesAfterStall);
        }
    }
}
