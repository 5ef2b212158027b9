// A lower layer that calls up into a higher one: what the link check must refuse.
int higherAnswer();

int lowerAnswer() { return higherAnswer() + 1; }
