#pragma once

#include "zelnor/pool/PoolObject.h"

namespace Zelnor {

// A pooled icon that follows the pointer on the top-most canvas, until the pointer is released.
class UIDragItem : public PoolObject {
public:
    void onFrame() override;
    virtual void initialize();

private:
    void moveToPointer();

    Ref<Object> m_rtCanvas;
};

} // namespace Zelnor
