/*
 * Defines the static interface identifier that the header declares for IGainReductionInfo.
 */
#include "sdk/presonus/ipslgainreduction.h"

namespace Presonus {
DEF_CLASS_IID(IGainReductionInfo)
}
