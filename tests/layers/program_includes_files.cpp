// Must not compile: the program record does not depend on the file codecs.
#include "core/files/bank_tables.h"
