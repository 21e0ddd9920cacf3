/*
 * Lowers root's effective ids and groups for a scope and puts them back in the destructor, or at
 * once when a step fails.
 */
#include "UnprivilegedUser.hpp"

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <unistd.h>

namespace {
constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;
} // namespace

UnprivilegedUser::UnprivilegedUser() {
    if (geteuid() != 0) return;
    m_gid = getegid();
    m_groups.resize(static_cast<size_t>(getgroups(0, nullptr)));
    getgroups(static_cast<int>(m_groups.size()), m_groups.data());
    // The effective ids only, so that root's saved ids can take everything back.
    if (setgroups(0, nullptr) != 0 || setegid(NOGROUP) != 0 || seteuid(NOBODY) != 0) {
        m_whyNot = std::string("cannot act as nobody: ") + std::strerror(errno);
        seteuid(0);
        setegid(m_gid);
        setgroups(m_groups.size(), m_groups.data());
        return;
    }
    m_switched = true;
}

UnprivilegedUser::~UnprivilegedUser() {
    if (!m_switched) return;
    // The user id comes first, because setting the group id and the groups needs root's rights
    // again.
    seteuid(0);
    setegid(m_gid);
    setgroups(m_groups.size(), m_groups.data());
}
