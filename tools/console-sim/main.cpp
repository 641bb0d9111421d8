#include <QCoreApplication>
#include <QCommandLineParser>
#include <QHostAddress>
#include <QTcpServer>
#include <cstdio>

// Skeleton: listens on 127.0.0.1 so the program has a peer to reach.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Console simulator (loopback only)"));
    parser.addHelpOption();
    QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port on 127.0.0.1"), QStringLiteral("port"),
                            QStringLiteral("8080"));
    parser.addOption(port);
    parser.process(app);
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, quint16(parser.value(port).toUInt()))) {
        std::fprintf(stderr, "console-sim: cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    std::printf("console-sim listening on 127.0.0.1:%u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    return app.exec();
}
