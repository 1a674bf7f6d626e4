/*
 * Sets a member's table id and draws its uuid from the store's instance.
 */
#include "zelnor/store/LocalMember.h"

#include "zelnor/store/LocalDataHelper.h"

namespace Zelnor {

void LocalMember::initialize(int id) {
    m_id = id;
    m_uuid = LocalDataHelper::instance()->makeMemberUuid();
}

} // namespace Zelnor
