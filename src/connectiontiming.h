#pragma once
// Time-outs and periods of the connection state machine, in milliseconds, and
// the names of its states. The program uses the defaults; tests shorten them
// with MainWindow::setConnectionTiming before they connect.

struct ConnectionTiming {
    int identifyMs = 8000;          // the identity query goes unanswered
    int connectMs = 8500;           // after the identity reply: connect request and acceptance
    int downloadMs = 8000;          // after the acceptance: the whole full-state download
    int consoleDownloadMs = 12000;  // a download the console asked for
    int unitRequestMs = 8000;       // an expander unit's data requested
    int heartbeatMs = 3000;         // heartbeat period (sends only after a silent period)
    int disconnectTickMs = 100;     // between the disconnect messages of a user disconnect
    int disconnectMessages = 5;     // disconnect messages before the link is closed
};

// Where a connection stands. Replies that belong to another state are ignored.
enum class ConnectionPhase {
    Disconnected,   // window enabled, no link
    Opening,        // window disabled, waiting for the link to open a device
    Identifying,    // identity query sent
    Connecting,     // identity matched, connect request sent
    Downloading,    // accepted, full state requested
    Connected,      // state loaded, heartbeat running
    Disconnecting   // the user's disconnect messages are going out
};
