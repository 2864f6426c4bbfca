#pragma once

// Saves that cannot reach the disk, without root and without mounts: a
// full disk (a file-size limit of zero makes every write fail with EFBIG,
// as ENOSPC would) and a read-only home (its folders made r-x).
#include <QFile>
#include <QStringList>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <csignal>

namespace copybook::test {

enum class DiskFault { fullDisk, readOnlyHome };

// Call first in main(), before any thread starts (threads inherit both):
// past the size limit a write then fails instead of killing the process,
// and root, which passes every permission check, meets the read-only
// folders like anyone else.
inline void prepareForDiskFaults() {
    std::signal(SIGXFSZ, SIG_IGN);
    if (geteuid() != 0) return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return;
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header, data);
}

// Puts the fault in place for its lifetime; `folders` are what a
// read-only home makes read-only.
class DiskFaultScope {
public:
    DiskFaultScope(DiskFault fault, QStringList folders) : m_fault(fault), m_folders(std::move(folders)) {
        if (m_fault == DiskFault::fullDisk) {
            getrlimit(RLIMIT_FSIZE, &m_old);
            rlimit none = m_old;
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
        } else {
            for (const QString& folder : m_folders) chmod(QFile::encodeName(folder).constData(), 0555);
        }
    }
    ~DiskFaultScope() {
        if (m_fault == DiskFault::fullDisk)
            setrlimit(RLIMIT_FSIZE, &m_old);
        else
            for (const QString& folder : m_folders) chmod(QFile::encodeName(folder).constData(), 0755);
    }
    DiskFaultScope(const DiskFaultScope&) = delete;
    DiskFaultScope& operator=(const DiskFaultScope&) = delete;

private:
    DiskFault m_fault;
    QStringList m_folders;
    rlimit m_old{};
};

}  // namespace copybook::test

Q_DECLARE_METATYPE(copybook::test::DiskFault)
