// The automation's server-notice hook. Seam: the boss hunt reacts to the
// notices once it is built.
#include "automation/Vantrel.h"

void Vantrel::NotifySerVer(const std::string&) {}
