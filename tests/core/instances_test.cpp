/*
 * Tests counting running copies through a folder of per-process lock files. Each
 * RegistraceInstance creates one lock file in slozkaInstanci's folder and deletes it when
 * destroyed. pocetInstanci counts the files whose lock is still held, and it deletes the files
 * that no live process holds. The tests use registrations, a hand-made unlocked file, a foreign
 * process holding a lock and an unwritable folder. In each case they check the count and which
 * files remain.
 */
#include "core/instances.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace fravo {
namespace {

TEST(PocetInstanci, CountsLiveRegistrationsAndAtLeastOne)
{
    QTemporaryDir dir;
    // With no registration at all the count is still one.
    EXPECT_EQ(pocetInstanci(dir.path()), 1);

    auto prvni = std::make_unique<RegistraceInstance>(dir.path());
    ASSERT_TRUE(prvni->registrovana());
    // The file is named by the process id plus .lock inside slozkaInstanci's folder.
    EXPECT_EQ(prvni->cesta(), slozkaInstanci(dir.path()) + QLatin1Char('/')
                                  + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".lock"));
    // One live registration gives the same count as none, so the floor of one is not added on top
    // of registrations.
    EXPECT_EQ(pocetInstanci(dir.path()), 1);

    {
        const RegistraceInstance druha(dir.path());
        ASSERT_TRUE(druha.registrovana());
        // A second registration in the same process gets its own path, so two files share one pid
        // and count as two.
        EXPECT_NE(druha.cesta(), prvni->cesta());
        EXPECT_EQ(pocetInstanci(dir.path()), 2);
    }
    EXPECT_EQ(pocetInstanci(dir.path()), 1);

    const QString cesta = prvni->cesta();
    // Destroying the registration deletes its lock file.
    prvni.reset();
    EXPECT_FALSE(QFileInfo::exists(cesta));
    EXPECT_EQ(pocetInstanci(dir.path()), 1);
}

TEST(PocetInstanci, IgnoresAndRemovesLockFilesOfEndedCopies)
{
    QTemporaryDir dir;
    const RegistraceInstance ja(dir.path());
    // An unlocked lock file, as a copy that ended would leave behind.
    const QString mrtvy = slozkaInstanci(dir.path()) + QStringLiteral("/4242.lock");
    {
        QFile f(mrtvy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Counting skips the unheld file and deletes it, while the live registration's file is kept.
    EXPECT_EQ(pocetInstanci(dir.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(mrtvy));
    EXPECT_TRUE(QFileInfo::exists(ja.cesta()));
}

TEST(PocetInstanci, SeesAnotherProcessUntilItIsKilled)
{
    QTemporaryDir dir;
    const RegistraceInstance ja(dir.path());
    const QString cizi = slozkaInstanci(dir.path()) + QStringLiteral("/99999.lock");

    // flock(1) takes the same kind of lock a running copy holds and, not forking,
    // becomes the sleep that keeps it: killing that process is a crashed copy.
    QProcess jinaKopie;
    jinaKopie.start(QStringLiteral("flock"),
                    {QStringLiteral("--no-fork"), cizi, QStringLiteral("sleep"), QStringLiteral("60")});
    if (!jinaKopie.waitForStarted(5000))
        GTEST_SKIP() << "flock(1) is not available";

    QElapsedTimer cas;
    cas.start();
    // Polls for up to five seconds, since flock may lock the file some time after the process has
    // started.
    while (pocetInstanci(dir.path()) < 2 && cas.elapsed() < 5000)
        QThread::msleep(10);
    EXPECT_EQ(pocetInstanci(dir.path()), 2);

    jinaKopie.kill();
    jinaKopie.waitForFinished(5000);
    // Killing the holder releases its lock, so the next count drops to one and removes the file.
    EXPECT_EQ(pocetInstanci(dir.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(cizi));
}

TEST(RegistraceInstance, AnUnwritableFolderLeavesTheCopyUncounted)
{
    // Creating a folder under /proc fails, so registration fails and leaves no path.
    const RegistraceInstance nikde(QStringLiteral("/proc/fravo-neexistuje"));
    EXPECT_FALSE(nikde.registrovana());
    EXPECT_TRUE(nikde.cesta().isEmpty());
    // A folder that cannot be read still gives the floor of one.
    EXPECT_EQ(pocetInstanci(QStringLiteral("/proc/fravo-neexistuje")), 1);
}

} // namespace
} // namespace fravo
