#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

/// Acts as the unprivileged user "nobody" (no supplementary groups) for the rest of a scope when the
/// tests run as root, who ignores permission bits; as anyone else it changes nothing. Put it after
/// the temp folders it uses, so that they are removed with root's rights again.
class UnprivilegedUser {
public:
    UnprivilegedUser();
    ~UnprivilegedUser();
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

    /// False when root could not become "nobody" (with why).
    bool active() const { return m_whyNot.empty(); }
    const std::string& whyNot() const { return m_whyNot; }

private:
    bool m_switched = false;
    gid_t m_gid = 0;
    std::vector<gid_t> m_groups;
    std::string m_whyNot;
};
