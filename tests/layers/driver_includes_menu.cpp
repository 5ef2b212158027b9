// A driver source that reaches up into the menu, which the driver layer must not see.
#include "menu/card_menu.h"
