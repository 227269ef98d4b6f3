/*
 * Registers the pooled component, whose PoolUpdate routine finishes without ever waiting.
 */
#include "Framework/Pooling/PoolableMono.h"

ENGINE_REGISTER(PoolableMono);

Routine PoolableMono::PoolUpdate() {
    co_return;
}
