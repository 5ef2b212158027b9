// A lower layer that calls up into a higher one: what the link check must refuse.
namespace beltsim {

int higherAnswer(int question);

int lowerAnswer() { return higherAnswer(41) + 1; }

}  // namespace beltsim
