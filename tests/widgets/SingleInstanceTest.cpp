// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include "InstanceChannel.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds the 8-byte message the channel expects: the command in bytes 0 to 3 and the parameter in
// bytes 4 to 7, both little-endian whatever the host's byte order, so Message(7, 0) is 07 00 00 00
// 00 00 00 00.
QByteArray Message(std::int32_t command, std::int32_t parameter)
{
    // Uninitialized is enough here because the two writes below together cover all 8 bytes.
    QByteArray bytes(8, Qt::Uninitialized);
    qToLittleEndian(command, bytes.data());
    qToLittleEndian(parameter, bytes.data() + 4);
    return bytes;
}

// A second start runs in its own process; here it runs on its own thread, since it waits for
// the answer while the first instance's event loop must keep running.
void ActivateFromAnotherThread(const SingleInstance& instance, bool& delivered)
{
    delivered = false;
    // The lambda writes delivered by reference, so the caller's flag holds the result once the
    // thread has finished.
    std::unique_ptr<QThread> secondStart(QThread::create(
        [&] { delivered = instance.ActivateRunningInstance(std::chrono::milliseconds(2000)); }));
    secondStart->start();
    // QTRY_VERIFY_WITH_TIMEOUT keeps processing events on this thread while it polls, which lets
    // the first instance's server accept and answer; it fails the test after 5 s, well past the 2
    // s the activation is given.
    QTRY_VERIFY_WITH_TIMEOUT(secondStart->isFinished(), 5000);
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every test function, so each one gets an empty folder with no lock or
        // channel from an earlier test; replacing the pointer deletes the previous folder.
        RuntimeFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(RuntimeFolder->isValid());
    }

    void onlyTheFirstStartHoldsTheLock()
    {
        // Held by pointer so that it can be destroyed partway through the test.
        auto first = std::make_unique<SingleInstance>(RuntimeFolder->path());
        QVERIFY(first->TryBecomeFirst());
        SingleInstance second(RuntimeFolder->path());
        QVERIFY(!second.TryBecomeFirst());
        // Destroying the holder must free the lock; second, still alive, never held it, so the
        // third start can take it.
        first.reset();
        SingleInstance third(RuntimeFolder->path());
        QVERIFY(third.TryBecomeFirst());
    }

    void lockAndChannelLiveInTheRuntimeFolderNamedForTheUser()
    {
        SingleInstance instance(RuntimeFolder->path());
        QVERIFY(instance.TryBecomeFirst());
        QVERIFY(instance.Listen());
        // The lock file sits directly in the given folder.
        QCOMPARE(QFileInfo(instance.LockFileName()).dir(), QDir(RuntimeFolder->path()));
        QVERIFY(QFileInfo(instance.ServerName()).fileName().startsWith(u"Kvxmu01-"_s));
        // The server name is a filesystem path, and its file exists once Listen has succeeded.
        QVERIFY(QFileInfo::exists(instance.ServerName()));
    }

    void secondStartActivatesTheFirst()
    {
        SingleInstance first(RuntimeFolder->path());
        QVERIFY(first.TryBecomeFirst());
        QVERIFY(first.Listen());
        QSignalSpy activated(&first, &SingleInstance::ActivateRequested);
        SingleInstance second(RuntimeFolder->path());
        // Losing the lock is the case in which a start should activate the running instance
        // instead.
        QVERIFY(!second.TryBecomeFirst());
        bool delivered = false;
        ActivateFromAnotherThread(second, delivered);
        QVERIFY(delivered);
        // The single message produces exactly one activation.
        QCOMPARE(activated.count(), 1);
    }

    // The running game listens only once its window is painted; a start in between keeps
    // knocking and gets through.
    void secondStartBeforeTheFirstListensIsHeardOnceItDoes()
    {
        SingleInstance first(RuntimeFolder->path());
        QVERIFY(first.TryBecomeFirst());
        QSignalSpy activated(&first, &SingleInstance::ActivateRequested);
        SingleInstance second(RuntimeFolder->path());
        bool delivered = false;
        std::unique_ptr<QThread> secondStart(QThread::create(
            [&] { delivered = second.ActivateRunningInstance(std::chrono::milliseconds(3000)); }));
        secondStart->start();
        // Runs the main event loop for 200 ms; the second start must still be trying, since nobody
        // listens yet and its 3000 ms budget is far from spent.
        QTest::qWait(200);
        QVERIFY(!secondStart->isFinished());
        // Listening only now must still catch the attempt that is already waiting.
        QVERIFY(first.Listen());
        QTRY_VERIFY_WITH_TIMEOUT(secondStart->isFinished(), 5000);
        QVERIFY(delivered);
        QCOMPARE(activated.count(), 1);
    }

    void secondStartWithNobodyListeningGivesUp()
    {
        // Nothing in this folder holds the lock or listens.
        SingleInstance lonely(RuntimeFolder->path());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!lonely.ActivateRunningInstance(std::chrono::milliseconds(500)));
        // The limit is twice the 500 ms budget: slack for scheduling, yet proof that the call
        // gives up rather than hangs.
        QVERIFY(clock.elapsed() < 1000);
    }

    void hungFirstInstanceDoesNotHoldTheSecondStart()
    {
        // The first instance listens but its event loop never runs while this thread waits.
        SingleInstance first(RuntimeFolder->path());
        QVERIFY(first.TryBecomeFirst());
        // Listen succeeds, but this thread then blocks in the call below, so the server never
        // reads or answers.
        QVERIFY(first.Listen());
        SingleInstance second(RuntimeFolder->path());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!second.ActivateRunningInstance(std::chrono::milliseconds(300)));
        QVERIFY(clock.elapsed() < 1000);
    }

    void onlyActivateIsTakenFromOutside_data()
    {
        // answered means the server replies with one byte and closes; activates means the signal
        // fires.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("activates");
        QTest::addColumn<bool>("answered");
        QTest::newRow("activate") << Message(imActivate, 0) << true << true;
        QTest::newRow("show about") << Message(imShowAbout, 0) << false << true;
        QTest::newRow("save settings with a guessed token")
            << Message(imSaveSettings, 12345) << false << true;
        QTest::newRow("stop music") << Message(imStopMusic, 0) << false << true;
        QTest::newRow("play music") << Message(imPlayMusic, 1) << false << true;
        // Commands outside the known set are answered like the others but cause no activation.
        QTest::newRow("unknown command 7") << Message(7, 0) << false << true;
        QTest::newRow("negative command") << Message(-1, 0) << false << true;
        // Fewer bytes than a message: the server neither answers nor drops the client.
        QTest::newRow("short garbage") << QByteArray("\x01\x02\x03") << false << false;
        QTest::newRow("two messages at once")
            << Message(imActivate, 0) + Message(imActivate, 0) << false << false;
        // One mebibyte of filler, far beyond any message.
        QTest::newRow("oversized") << QByteArray(1 << 20, 'x') << false << false;
    }

    void onlyActivateIsTakenFromOutside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, activates);
        QFETCH(bool, answered);
        InstanceServer server;
        // Drives the server on its own, without the lock, on a socket file in the temporary
        // folder.
        QVERIFY(server.Listen(RuntimeFolder->filePath(u"channel"_s)));
        QSignalSpy activated(&server, &InstanceServer::ActivateRequested);

        QLocalSocket client;
        client.connectToServer(server.FullServerName());
        QVERIFY(client.waitForConnected(1000));
        client.write(bytes);
        if (answered) {
            // The answer is a single byte, after which the server closes the connection.
            QTRY_COMPARE(client.bytesAvailable(), qint64(1));
            QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        } else if (bytes.size() > InstanceMessageSize) {
            // A client that says too much is cut off.
            QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        } else {
            // A short wait for the server to act; the client must still be connected, so an
            // incomplete message is neither answered nor refused.
            QTest::qWait(50);
            QCOMPARE(client.state(), QLocalSocket::ConnectedState);
        }
        QCOMPARE(activated.count(), activates ? 1 : 0);
    }

    void floodOfIdleConnectionsDoesNotBlockActivation()
    {
        SingleInstance first(RuntimeFolder->path());
        QVERIFY(first.TryBecomeFirst());
        QVERIFY(first.Listen());
        QSignalSpy activated(&first, &SingleInstance::ActivateRequested);

        // Forty clients that never send anything.
        constexpr int FloodSize = 40;
        std::vector<std::unique_ptr<QLocalSocket>> flood;
        for (int client = 0; client < FloodSize; ++client) {
            flood.push_back(std::make_unique<QLocalSocket>());
            flood.back()->connectToServer(first.ServerName());
        }
        // Counts the clients the server still keeps.
        const auto connected = [&flood] {
            return std::count_if(flood.begin(), flood.end(),
                [](const auto& client) { return client->state() == QLocalSocket::ConnectedState; });
        };
        // True once each client has either connected or been refused.
        const auto settled = [&flood] {
            return std::none_of(flood.begin(), flood.end(), [](const auto& client) {
                return client->state() == QLocalSocket::ConnectingState;
            });
        };
        // Every client got through to the server, and all but the newest few were sent away.
        QTRY_VERIFY(settled() && connected() <= InstanceServer::MaxWaitingClients);

        // After the flood, a real second start must still get through and activate exactly once.
        SingleInstance second(RuntimeFolder->path());
        bool delivered = false;
        ActivateFromAnotherThread(second, delivered);
        QVERIFY(delivered);
        QCOMPARE(activated.count(), 1);
    }

private:
    std::unique_ptr<QTemporaryDir> RuntimeFolder;
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
