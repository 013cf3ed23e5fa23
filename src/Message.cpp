// Nothing here yet: the messages that the game may one day pass between its sides.
#include "Message.h"
