// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop session manager for the end-to-end tests: it speaks the X session management
// protocol to the real game, so a test can end the session (or checkpoint it, or cancel a logout)
// the way a desktop does. It serves one client at a time.
//
// It prints "listening <address>" first (the address goes into SESSION_MANAGER), then one line
// for each thing the client does: "registered", "interact-request", "save-yourself-done 1",
// "closed". It reads one command a line: "save-yourself SHUTDOWN INTERACT" (SHUTDOWN 0 or 1,
// INTERACT none, errors or any), "save-complete", "shutdown-cancelled", "die".
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The one client being served: its session-management connection and the ICE connection beneath
// it. Both are null while no client is connected, and ClientGone clears them together.
SmsConn Client = nullptr;
IceConn ClientIce = nullptr;

// std::endl flushes each line, so a test reading the pipe sees every event as soon as it happens.
void Say(const std::string& line)
{
    std::cout << line << std::endl;
}

Bool AllowLocalClients(char*)
{
    // The listening socket is the test's own, on this machine.
    return True;
}

// A client resuming with a previous id gets that id back; otherwise a new one is generated. Both
// strings are freed here after the reply. When id is previousId, the first free is skipped so that
// the string is freed only once.
Status RegisterClient(SmsConn connection, SmPointer, char* previousId)
{
    char* id = previousId ? previousId : SmsGenerateClientID(connection);
    const Status status = SmsRegisterClientReply(connection, id);
    if (id != previousId)
        std::free(id);
    std::free(previousId);
    Say("registered");
    return status;
}

// Interaction is granted at once, so a client asking to interact can go ahead immediately after
// the test sees this line.
void InteractRequest(SmsConn connection, SmPointer, int)
{
    Say("interact-request");
    SmsInteract(connection);
}

// Reports whether the client asked to cancel the shutdown, as 1 or 0.
void InteractDone(SmsConn, SmPointer, Bool cancelShutdown)
{
    Say(std::string("interact-done ") + (cancelShutdown ? "1" : "0"));
}

// Only reported: no save is started in answer to a client's own request.
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool)
{
    Say("save-yourself-request");
}

// Phase 2 is granted immediately, so a client that asks for it never waits on the test.
void SaveYourselfPhase2Request(SmsConn connection, SmPointer)
{
    SmsSaveYourselfPhase2(connection);
}

void SaveYourselfDone(SmsConn, SmPointer, Bool success)
{
    Say(std::string("save-yourself-done ") + (success ? "1" : "0"));
}

void ClientGone();

// The reasons are freed and the client is treated as gone, the same way as after an I/O error.
void CloseConnection(SmsConn, SmPointer, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    ClientGone();
}

// Properties are accepted and discarded; the array and each property are freed because this
// callback receives them.
void SetProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

// Deletion requests are discarded after their names are freed.
void DeleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

// Always answers with an empty property list.
void GetProperties(SmsConn connection, SmPointer)
{
    SmsReturnProperties(connection, 0, nullptr);
}

// Called for each new session-management connection. It records the connection as the current
// client, so a later client takes its place. It then enables every callback listed in the mask.
// The callbacks struct is zeroed first, so fields not set below stay null. Returning 1 accepts the
// client.
Status NewClient(
    SmsConn connection, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    Client = connection;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask
        | SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask
        | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    *callbacks = {};
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

void IgnoreIoError(IceConn)
{
    // The default handler ends the program; a client that went away is reported as closed.
}

// Returns early once ClientIce is null. A CloseConnection followed by an I/O error on the same
// client therefore prints "closed" only once. Turning off shutdown negotiation lets the connection
// close without waiting on the other side.
void ClientGone()
{
    if (!ClientIce)
        return;
    if (Client)
        SmsCleanUp(Client);
    IceSetShutdownNegotiation(ClientIce, False);
    IceCloseConnection(ClientIce);
    Client = nullptr;
    ClientIce = nullptr;
    Say("closed");
}

// Any other word, including a missing one, means no interaction.
int InteractStyle(const std::string& word)
{
    if (word == "any")
        return SmInteractStyleAny;
    if (word == "errors")
        return SmInteractStyleErrors;
    return SmInteractStyleNone;
}

// The command word is read first, but nothing is sent unless a client is connected. For
// "save-yourself 1 any" the client is asked for a local save with shutdown and any interaction
// allowed; a missing SHUTDOWN reads as 0.
void RunCommand(const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (!Client) {
        Say("error no client");
        return;
    }
    if (command == "save-yourself") {
        int shutdown = 0;
        std::string interact;
        words >> shutdown >> interact;
        SmsSaveYourself(
            Client, SmSaveLocal, shutdown ? True : False, InteractStyle(interact), False);
    } else if (command == "save-complete") {
        SmsSaveComplete(Client);
    } else if (command == "shutdown-cancelled") {
        SmsShutdownCancelled(Client);
    } else if (command == "die") {
        SmsDie(Client);
    } else {
        Say("error unknown command " + command);
    }
    // ICE buffers outgoing messages, so they are flushed here or the client would not see them
    // until more traffic followed.
    IceFlush(SmsGetIceConnection(Client));
}

} // namespace

int main()
{
    std::array<char, 256> error {};
    // Registers NewClient as the handler for every connection that arrives later, along with the
    // local-only host check.
    if (!SmsInitialize("quadrel-tests", "1.0", NewClient, nullptr, AllowLocalClients,
            static_cast<int>(error.size()), error.data())) {
        std::cerr << "SmsInitialize: " << error.data() << '\n';
        return 1;
    }
    int listenCount = 0;
    IceListenObj* listeners = nullptr;
    // This opens listeners on every available transport; the loop below keeps only the local ones.
    if (!IceListenForConnections(
            &listenCount, &listeners, static_cast<int>(error.size()), error.data())) {
        std::cerr << "IceListenForConnections: " << error.data() << '\n';
        return 1;
    }
    // Only the local socket: the game and the test share this machine.
    std::vector<IceListenObj> local;
    for (int i = 0; i < listenCount; ++i) {
        IceSetHostBasedAuthProc(listeners[i], AllowLocalClients);
        char* address = IceGetListenConnectionString(listeners[i]);
        if (std::strncmp(address, "local/", 6) == 0)
            local.push_back(listeners[i]);
        std::free(address);
    }
    if (local.empty()) {
        std::cerr << "no local listening socket\n";
        return 1;
    }
    IceSetIOErrorHandler(IgnoreIoError);
    // The local listeners' addresses are joined into the single string a client expects in
    // SESSION_MANAGER.
    char* address = IceComposeNetworkIdList(static_cast<int>(local.size()), local.data());
    Say(std::string("listening ") + address);
    std::free(address);

    std::string pendingInput;
    for (;;) {
        // The set is rebuilt on every pass because a client may connect or leave. Entry 0 is
        // standard input, entries 1 to n are the listeners, and the last entry is the client when
        // one exists.
        std::vector<pollfd> watched { { STDIN_FILENO, POLLIN, 0 } };
        for (IceListenObj listener : local)
            watched.push_back({ IceGetListenConnectionNumber(listener), POLLIN, 0 });
        if (ClientIce)
            watched.push_back({ IceConnectionNumber(ClientIce), POLLIN, 0 });
        // A failed poll, for example one interrupted by a signal, is simply retried.
        if (::poll(watched.data(), watched.size(), -1) < 0)
            continue;
        if (watched[0].revents & (POLLIN | POLLHUP)) {
            std::array<char, 512> bytes {};
            const ssize_t count = ::read(STDIN_FILENO, bytes.data(), bytes.size());
            // End of input or a read error ends the manager with status 0, so the test stops it by
            // closing its side of the pipe.
            if (count <= 0)
                return 0;
            pendingInput.append(bytes.data(), static_cast<std::size_t>(count));
            // Only complete lines are run, and a partial tail waits for the next read. With
            // "die\nsave-" in the buffer, "die" runs and "save-" stays.
            for (std::size_t end; (end = pendingInput.find('\n')) != std::string::npos;) {
                RunCommand(pendingInput.substr(0, end));
                pendingInput.erase(0, end + 1);
            }
        }
        for (std::size_t i = 0; i < local.size(); ++i) {
            // Listener i was polled as entry i + 1, behind standard input.
            if (!(watched[i + 1].revents & POLLIN))
                continue;
            IceAcceptStatus status;
            IceConn connection = IceAcceptConnection(local[i], &status);
            if (!connection || status != IceAcceptSuccess)
                continue;
            // The connection setup is answered as messages come.
            IceConnectStatus state;
            // The ICE connection setup is run to completion here, before the loop polls again.
            while ((state = IceConnectionStatus(connection)) == IceConnectPending) {
                Bool replyReady = False;
                if (IceProcessMessages(connection, nullptr, &replyReady)
                    == IceProcessMessagesIOError)
                    break;
            }
            if (state == IceConnectAccepted)
                ClientIce = connection;
            else
                IceCloseConnection(connection);
        }
        // ClientIce may have been set by an accept in this same pass after the set was built. The
        // size check makes sure the last entry really is the client's descriptor and not a
        // listener's.
        if (ClientIce && watched.size() > local.size() + 1
            && (watched.back().revents & (POLLIN | POLLHUP))) {
            Bool replyReady = False;
            if (IceProcessMessages(ClientIce, nullptr, &replyReady) == IceProcessMessagesIOError)
                ClientGone();
        }
    }
}
