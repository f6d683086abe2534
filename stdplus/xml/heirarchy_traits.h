#ifndef STDPLUS_XML_HEIRARCHY_TRAITS_H
#define STDPLUS_XML_HEIRARCHY_TRAITS_H

namespace stdplus {

// Binds the generic XML reader and printer (stdplus/xml/reader.h,
// stdplus/xml/printer.h) to one class tree rooted at Element. The reader and
// the printer know no element or attribute names; a specialisation of this
// template supplies the visitors that do:
//
//   property_setting_visitor      built from (attribute name, value text); the
//                                 element being read accepts it (non-const
//                                 accept) and sets that one property or raises.
//   child_adding_visitor          built from std::unique_ptr<Element> holding a
//                                 finished child; the parent accepts it
//                                 (non-const) and stores a copy of the child or
//                                 raises. The visitor owns the child.
//   traits_extracting_visitor     default-built; an element accepts it (const
//                                 accept); name() then gives the element's tag.
//   property_extracting_visitor   default-built; an element accepts it (const);
//                                 properties() then gives the ordered
//                                 (name, value text) pairs of its attributes.
//   child_visiting_visitor<P>     built from a pointer to a printer P; an
//                                 element accepts it (const) and it lets every
//                                 child of the element, in document order,
//                                 accept the printer.
template <class Element>
struct heirarchy_traits;

}  // namespace stdplus

#endif
