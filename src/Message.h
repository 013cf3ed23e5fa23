#ifndef MESSAGE_H
#define MESSAGE_H

// Nothing here yet: kept for the messages that the game may one day pass between its sides.

#endif
