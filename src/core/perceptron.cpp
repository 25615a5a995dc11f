// TPerceptron: one artificial neuron with a weight for each input and a threshold, trained by the
// perceptron rule. Scripts use it to learn simple yes-or-no rules from examples.
#include "core/core.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/error.h"

namespace core {

using namespace xb;

namespace {

double numberAt(const Array& list, std::size_t i) {
    return i < list.size() && list[i].deref().isNumber() ? list[i].deref().number() : 0.0;
}

double numberOf(const Value& v) {
    return v.deref().isNumber() ? v.deref().number() : 0.0;
}

class TPerceptron : public Object {
public:
    Field<Value> aPreviousWeights = Value(Array{});
    Field<Value> nPreviousThreshold = Value(0.0);
    Field<Value> aWeights = Value(Array{});
    Field<Value> nThreshold = Value(0.0);
    Field<Value> nLearningRate = Value(0.1);

    // New(nInputs): every weight 0, threshold 0, learning rate 0.1.
    Value New(long long inputs) {
        // As large as an array may be, as Array() allows.
        if (inputs > static_cast<long long>(Array::maxSize)) argumentError("TPERCEPTRON:NEW", 3010);
        Array weights, previous;
        for (long long i = 0; i < inputs; ++i) {
            weights.append(Value(0.0));
            previous.append(Value(0.0));
        }
        aWeights = Value(weights);
        aPreviousWeights = Value(previous);
        nThreshold = Value(0.0);
        nPreviousThreshold = Value(0.0);
        nLearningRate = Value(0.1);
        return Value(this);
    }

    // 1 when the weighted sum of the inputs plus the threshold is above 0, else 0.
    long long CalculateOutput(const Array& inputs) {
        const Array weights = arrayOf(aWeights());
        double sum = numberOf(nThreshold());
        for (std::size_t i = 0; i < weights.size(); ++i)
            sum += numberAt(inputs, i) * numberAt(weights, i);
        return sum > 0 ? 1 : 0;
    }

    // One step of the rule: each weight moves by rate x error x its input, the threshold by
    // rate x error, from the values of the step before.
    Value Learn(const Array& inputs, double expected) {
        const double error = expected - static_cast<double>(CalculateOutput(inputs));
        const double rate = numberOf(nLearningRate());
        const Array previous = arrayOf(aPreviousWeights());
        Array weights;
        for (std::size_t i = 0; i < previous.size(); ++i)
            weights.append(Value(numberAt(previous, i) + rate * error * numberAt(inputs, i)));
        const double threshold = numberOf(nPreviousThreshold()) + rate * error;
        aWeights = Value(weights);
        nThreshold = Value(threshold);
        aPreviousWeights = Value(weights.shallowCopy());
        nPreviousThreshold = Value(threshold);
        return Value(this);
    }

private:
    static Array arrayOf(const Value& v) { return v.deref().isArray() ? v.deref().array() : Array{}; }
};

} // namespace

void bindPerceptron(Runtime& rt) {
    rt.defineClass<TPerceptron>("TPERCEPTRON")
        .member("aPreviousWeights", &TPerceptron::aPreviousWeights)
        .member("nPreviousThreshold", &TPerceptron::nPreviousThreshold)
        .member("aWeights", &TPerceptron::aWeights)
        .member("nThreshold", &TPerceptron::nThreshold)
        .member("nLearningRate", &TPerceptron::nLearningRate)
        .method("New", &TPerceptron::New, defaults(0))
        .method("CalculateOutput", &TPerceptron::CalculateOutput)
        .method("Learn", &TPerceptron::Learn);
}

} // namespace core
