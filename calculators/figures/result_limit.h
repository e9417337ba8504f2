#pragma once
// The largest figure a result field can show (ten digits): a calculation whose estimated total
// passes it is refused before it is confirmed.
namespace sirvel::figures {

constexpr double kResultLimit = 9999999999.0;

}  // namespace sirvel::figures
