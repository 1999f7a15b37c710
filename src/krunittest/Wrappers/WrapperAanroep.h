// Helpers of the generated function-test wrappers: the parameter types of a tested function, so
// that a wrapper's result variables have exactly the type the function writes through its
// pointer, and each input is handed over as the type the function takes.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

template <class F>
struct KrFunctieTypen;
template <class R, class... P>
struct KrFunctieTypen<R (*)(P...)> {
    using Resultaat = R;
    template <std::size_t I>
    using Param = std::tuple_element_t<I, std::tuple<P...>>;
};
// A function that cannot throw has the same parameters.
template <class R, class... P>
struct KrFunctieTypen<R (*)(P...) noexcept> : KrFunctieTypen<R (*)(P...)> {};

// The I-th parameter of the function pointer type F.
template <class F, std::size_t I>
using KrParam = typename KrFunctieTypen<F>::template Param<I>;
// The variable behind the I-th parameter, a pointer to a result.
template <class F, std::size_t I>
using KrResultaat = std::remove_cv_t<std::remove_pointer_t<KrParam<F, I>>>;

// An input as the type of the parameter it lands in; a text goes on as the pointer received.
template <class P, class A>
inline P KrInvoer(A waarde) {
    if constexpr (std::is_pointer_v<P> && std::is_pointer_v<A>)
        return const_cast<P>(waarde);
    else
        return static_cast<P>(waarde);
}

// One row of the registry of generated wrappers: the wrapper's tested function and the counter
// entry [library][function] it counts in.
struct KRAPP_WrapperInfo {
    const char* naam;
    int bibliotheek;
    int functie;
};
