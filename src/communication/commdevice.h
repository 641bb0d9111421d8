#pragma once
// The link's holder of the open device and its kind.

#include <QIODevice>

namespace communication {

class CommDevice {
public:
    enum Kind { None = -1, Tcp = 0, Serial = 1 };

    CommDevice() = default;
    ~CommDevice() { close(); }
    CommDevice(const CommDevice &) = delete;
    CommDevice &operator=(const CommDevice &) = delete;

    // Takes ownership of `device`.
    void setDevice(int kind, QIODevice *device);
    // Flushes and closes the device and lets it go. Nothing happens without one.
    void close();
    // True when the device is a serial line whose other end is gone (an adapter
    // pulled out, a pseudo-terminal's master closed): the line reports a hang-up.
    bool lineHungUp() const;

    QIODevice *io = nullptr;
    int kind = None;
};

}  // namespace communication
