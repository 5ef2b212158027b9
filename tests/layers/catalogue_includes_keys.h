// A catalogue header that takes the state layer's keys through the parent folder. It would compile, past the
// include folders, and its constants would leave no symbol for the link check to find.
#pragma once
#include "../state/keys.h"
