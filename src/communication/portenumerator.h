#pragma once
// The serial ports the connection tries, in order. The system enumerator lists
// the console's USB serial adapters; a test supplies its own list (for example
// a pseudo-terminal).

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace communication {

class PortEnumerator {
public:
    virtual ~PortEnumerator() = default;
    virtual QStringList candidates() const = 0;
};

class SystemPortEnumerator : public PortEnumerator {
public:
    // The adapter's description as the system reports it (case-sensitive).
    static constexpr const char *AdapterDescription = "CH340";

    QStringList candidates() const override;
    // The names, in the given order, of the ports (name, description) whose
    // description contains the adapter's.
    static QStringList matching(const QList<QPair<QString, QString>> &ports);
};

class FixedPortEnumerator : public PortEnumerator {
public:
    explicit FixedPortEnumerator(QStringList ports) : ports_(std::move(ports)) {}
    QStringList candidates() const override { return ports_; }

private:
    QStringList ports_;
};

}  // namespace communication
