// A higher layer, which the lower one does not use.
int higherAnswer() { return 41; }
