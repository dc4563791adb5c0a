#include "base/refs.h"

namespace refs {

void basic_counted::DropReference() const {
    if (referenceCount.fetch_sub(1, std::memory_order_acq_rel) <= 1) delete this;
}

}  // namespace refs
