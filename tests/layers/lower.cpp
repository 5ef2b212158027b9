// A lower layer that calls up into a higher one: what the link check must refuse. Both answers are seen from
// outside only by the link check, so neither has a header.
namespace beltsim {

int higherAnswer(int question);

int lowerAnswer() { return higherAnswer(41) + 1; }  // NOLINT(misc-use-internal-linkage)

}  // namespace beltsim
