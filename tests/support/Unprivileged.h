// File permissions bind every user but root; a suite run as root (as on a fresh build machine) acts
// as an ordinary user for the cases that need them to bind.
#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// While it lives, a process run as root acts as user and group 65534 (nobody): real and effective
// ids, supplementary groups, so that open(), access() and Qt's checks all see an ordinary user. The
// folders in `owned`, and all they hold, are given to that user first, so that the case can work in
// them. Root's rights are kept aside and come back when it ends. For an ordinary user, or when not
// `needed`, it does nothing. Nothing else may run meanwhile that needs root.
class Unprivileged
{
public:
    explicit Unprivileged(bool needed = true, const QStringList &owned = {});
    ~Unprivileged();
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

    // Empty when the process now acts as an ordinary user; otherwise why it could not.
    QString failure() const { return m_failure; }

    static constexpr uid_t uid = 65534;
    static constexpr gid_t gid = 65534;

private:
    bool m_dropped = false;
    std::vector<gid_t> m_groups;
    QString m_failure;
};

} // namespace testsupport

// The check that opens a case which needs permissions to bind: the case fails, naming why, when root
// could not step down.
#define TESTSUPPORT_UNPRIVILEGED(name, ...)                                                                            \
    const testsupport::Unprivileged name{__VA_ARGS__};                                                                 \
    QVERIFY2(name.failure().isEmpty(), qPrintable(name.failure()))
