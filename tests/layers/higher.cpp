// A higher layer, which the lower one does not use.
namespace beltsim {

int higherAnswer(int question) { return question; }  // NOLINT(misc-use-internal-linkage)

}  // namespace beltsim
