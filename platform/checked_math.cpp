#include "platform/checked_math.h"

namespace curvefit::detail {

// Out of line so that the inline checks stay small at every call site.
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseInvalidOp() { throw EInvalidOp(); }
void RaiseOverflow() { throw EOverflow(); }

}  // namespace curvefit::detail
