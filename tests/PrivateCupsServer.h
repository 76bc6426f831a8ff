#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace vantor::test {

// A print server of the test's own: the print system's daemon with its own configuration,
// spool, logs and socket in a temporary folder, never the machine's. It is started as a
// child of the test and stopped by its process id when the object goes. While it lives,
// every print client of this process (and the tools run through admin()) reaches only
// this server; once it is stopped they reach nothing.
//
// Its one queue, kQueue, is raw and keeps the document of every job in the spool, so that
// a test can look at exactly what the server received.
class PrivateCupsServer {
public:
    static constexpr const char* kQueue = "vantor-test";

    // Starts the server with extra lines for its main configuration file. running() tells
    // whether it came up; why() tells why not.
    explicit PrivateCupsServer(const QStringList& extraSettings = {});
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    bool running() const { return process_.state() == QProcess::Running && ready_; }
    const QString& why() const { return why_; }

    // Runs a tool of the print system (lpadmin, cupsreject, ...) against this server;
    // false with the tool's output in why() when it fails.
    bool admin(const QString& tool, const QStringList& arguments);
    // Adds kQueue, accepting jobs, as the server's default printer.
    bool addDefaultQueue();
    // Stops the server by its process id and waits for it to end.
    void stop();

    // The documents the server took, in the order of their jobs.
    QList<QByteArray> keptDocuments() const;
    // The state (ipp_jstate_t) of every job the server knows, in the order of their ids.
    std::vector<int> jobStates() const;
    // Waits until no job is pending or being printed; false if one still is after a while.
    bool waitUntilIdle() const;

private:
    bool start(const QStringList& extraSettings);
    QString log() const;

    QTemporaryDir dir_;
    QString socket_;
    QProcess process_;
    bool ready_ = false;
    QString why_;
};

} // namespace vantor::test
