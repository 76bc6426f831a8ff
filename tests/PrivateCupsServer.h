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

    // Whether the print system's daemon is on this machine at all.
    static bool installed();

    bool running() const { return process_.state() == QProcess::Running && ready_; }
    const QString& why() const { return why_; }

    // Runs a tool of the print system (lpadmin, cupsreject, ...) against this server;
    // false with the tool's output in why() when it fails.
    bool admin(const QString& tool, const QStringList& arguments);
    // Adds kQueue, accepting jobs, as the server's default printer, with these defaults
    // for its jobs ("media-default=...").
    bool addDefaultQueue(const QStringList& defaults = {});
    // Stops the server by its process id and waits for it to end.
    void stop();
    // Stops the server at once, by its process id, with no chance to finish anything.
    void kill();
    // Freezes the server (SIGSTOP to its process id): its socket still takes connections,
    // but nothing is ever answered, as with a hung server. stop() and kill() end it.
    void pause();

    // The documents the server took, in the order of their jobs.
    QList<QByteArray> keptDocuments() const;
    // The state (ipp_jstate_t) of every job the server knows, in the order of their ids.
    std::vector<int> jobStates() const;
    // Waits until no job is pending or being printed; false if one still is after a while.
    bool waitUntilIdle() const;
    // The value of one attribute ("media") of every job the server knows, in the order of
    // their ids, as text; empty for a job without it.
    QStringList jobValues(const char* attribute) const;

private:
    bool start(const QStringList& extraSettings);
    QString log() const;

    QTemporaryDir dir_;
    QString socket_;
    QProcess process_;
    bool ready_ = false;
    bool paused_ = false;
    QString why_;
};

// Points HOME at a fresh folder of its own while it lives, so that the print system's
// library reads no personal settings of the one running the tests (a default printer of
// their own in ~/.cups/lpoptions). The library reads HOME once per thread, on its first
// call: make one before anything calls it.
class PrivateHome {
public:
    PrivateHome();
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

} // namespace vantor::test
