/*
 * These tests drive the allocation, copy and release calls of the steel records and check what
 * each call leaves in the caller's slot. GrowCountFree runs one grow, count and free cycle over
 * seven array families. Profiles, unity checks and weld results have tests of their own, because
 * their growth or release does more than move bytes. ProfileWithExtraData builds the nested source
 * record for the copy tests. The fixture compares the number of live blocks around every test, so
 * a block that is not freed fails the test in TearDown even when its own expectations hold.
 */
#include <cstring>

#include "stl_test.h"

namespace {

class AllocTest : public stltest::StlTest {};

// Allocate 3, grow to 5 (the first 3 kept, the new ones zeroed), count, free: for every family.
template <class T, class P>
void GrowCountFree(int32_t (*malloc)(int16_t, P*), void (*free)(P*), int16_t (*count)(const P*)) {
    // P is a raw pointer for some families and a Ptr32 slot for others. Value-initialising makes
    // either one empty, and an empty slot counts 0 elements.
    P p{};
    EXPECT_EQ(count(&p), 0);
    ASSERT_EQ(malloc(3, &p), 1);
    EXPECT_EQ(count(&p), 3);
    T* a = p;
    // Element i is filled with one repeated byte: 0x11, 0x22 and 0x33. The fill also lands in
    // pointer fields, so a record whose release follows pointers inside its elements, such as a
    // profile or a unity check, cannot be run through this helper.
    for (int i = 0; i < 3; ++i) std::memset(static_cast<void*>(&a[i]), 0x11 * (i + 1), sizeof(T));
    // The count is the new total, not an increment: 5 on an array of 3 gives 5 elements, not 8.
    ASSERT_EQ(malloc(5, &p), 1);
    EXPECT_EQ(count(&p), 5);
    // Growing may move the block, so the element pointer is taken from the slot again.
    a = p;
    for (int i = 0; i < 5; ++i) {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&a[i]);
        const unsigned char expected = i < 3 ? static_cast<unsigned char>(0x11 * (i + 1)) : 0;
        // Comparing byte by byte covers padding too: elements 0 to 2 must keep their pattern and
        // elements 3 and 4 must be all zero. A failing ASSERT leaves only this helper, so the next
        // family still runs.
        for (size_t b = 0; b < sizeof(T); ++b) ASSERT_EQ(bytes[b], expected) << "element " << i << " byte " << b;
    }
    free(&p);
    EXPECT_EQ(static_cast<T*>(p), nullptr);
    EXPECT_EQ(count(&p), 0);
    free(&p);  // freeing again is harmless
}

TEST_F(AllocTest, EveryArrayFamilyGrowsCountsAndFrees) {
    // T appears in no parameter of the helper, so it cannot be deduced and has to be named in each
    // call.
    GrowCountFree<STR_MATERIAAL_GEG, STR_MATERIAAL_GEG*>(KRSTL_Malloc_Mg, KRSTL_Free_Mg, KRSTL_Mg_Count);
    GrowCountFree<STR_STAVEN_GEG, Ptr32<STR_STAVEN_GEG>>(KRSTL_Malloc_Sg, KRSTL_Free_Sg, KRSTL_Sg_Count);
    GrowCountFree<STR_DOORSN_STAALSTAAF, Ptr32<STR_DOORSN_STAALSTAAF>>(KRSTL_Malloc_Dg, KRSTL_Free_Dg,
                                                                       KRSTL_Dg_Count);
    GrowCountFree<STR_STAALKRACHTEN_PER_DRSN, STR_STAALKRACHTEN_PER_DRSN*>(KRSTL_Malloc_Kr_D, KRSTL_Free_Kr_D,
                                                                           KRSTL_Kr_Count);
    GrowCountFree<STR_BELASTINGSOORT_PER_DRSN, STR_BELASTINGSOORT_PER_DRSN*>(KRSTL_Malloc_Bel_D, KRSTL_Free_Bel_D,
                                                                             KRSTL_Bel_Count);
    GrowCountFree<STR_RESULTATEN_DRSN, STR_RESULTATEN_DRSN*>(KRSTL_Malloc_Res_D, KRSTL_Free_Res_D, KRSTL_Res_Count);
    GrowCountFree<STR_TUSRES_BRAND_INTLIG, STR_TUSRES_BRAND_INTLIG*>(KRSTL_Malloc_BrandIntLig,
                                                                     KRSTL_Free_BrandIntLig, KRSTL_BrandIntLig_Count);
}

TEST_F(AllocTest, ProfilesGrowAndAreTaggedWithTheirRecordName) {
    STR_PROFIEL_GEG* pg = nullptr;
    EXPECT_EQ(KRSTL_Pg_Count(&pg), 0);
    ASSERT_EQ(KRSTL_Malloc_Pg(3, &pg), 1);
    EXPECT_EQ(KRSTL_Pg_Count(&pg), 3);
    // The name goes into the last of the first three elements, to be found again after the growth
    // to five.
    std::strcpy(pg[2].naam, "IPE300");
    // Three elements of 400 bytes make the 1200 of the report. A change in the size of the record
    // changes this text.
    EXPECT_NE(krlib::LeakReport().find("STR_PROFIEL_GEG (1200 bytes, element 400) StlAlloc:"), std::string::npos)
        << krlib::LeakReport();
    ASSERT_EQ(KRSTL_Malloc_Pg(5, &pg), 1);
    EXPECT_EQ(KRSTL_Pg_Count(&pg), 5);
    EXPECT_STREQ(pg[2].naam, "IPE300");
    EXPECT_FALSE(pg[4].pExtra_PG);
    KRSTL_Free_Pg(&pg);
    EXPECT_EQ(pg, nullptr);
}

TEST_F(AllocTest, FailedAllocationsLeaveTheArrayAsItWas) {
    STR_UNITY_CHECK* uc = nullptr;
    EXPECT_EQ(KRSTL_Malloc_Uc(20, nullptr), 0);
    // The armed failure is used up by the next allocation, so the same request succeeds two steps
    // further on.
    krlib::FailNextAllocations(1);
    EXPECT_EQ(KRSTL_Malloc_Uc(20, &uc), 0);
    EXPECT_EQ(uc, nullptr);
    ASSERT_EQ(KRSTL_Malloc_Uc(20, &uc), 1);
    // The last element gets a value and a detail block of its own, so the failed growth below can
    // be seen to keep both the content and the ownership.
    uc[19].uc = 0.75f;
    ASSERT_EQ(KRSTL_Malloc_Uc_Detail(&uc[19].pDetail), 1);
    STR_UNITY_CHECK* before = uc;
    krlib::FailNextAllocations(1);
    EXPECT_EQ(KRSTL_Malloc_Uc(40, &uc), 0);
    // After a failed growth the slot must still hold the old address. Were it set to null, the 20
    // entries and the detail block could no longer be reached or freed.
    EXPECT_EQ(uc, before);
    EXPECT_EQ(KRSTL_Uc_Count(&uc), 20);
    EXPECT_FLOAT_EQ(uc[19].uc, 0.75f);
    EXPECT_TRUE(uc[19].pDetail);

    STR_UNITY_CHECK_DETAIL_DOORSNEDES* detail = uc[19].pDetail;
    krlib::FailNextAllocations(1);
    EXPECT_EQ(KRSTL_Malloc_Uc_Detail(&uc[19].pDetail), 0);
    EXPECT_EQ(uc[19].pDetail.get(), detail) << "the block that is there stays";

    Ptr32<STR_STAVEN_GEG> sg{};
    // This allocation succeeds, which also shows that the failure armed for the detail block was
    // used up there.
    ASSERT_EQ(KRSTL_Malloc_Sg(2, &sg), 1);
    STR_STAVEN_GEG* sgBefore = sg;
    krlib::FailNextAllocations(1);
    EXPECT_EQ(KRSTL_Malloc_Sg(4, &sg), 0);
    EXPECT_EQ(static_cast<STR_STAVEN_GEG*>(sg), sgBefore);
    // A negative count is refused with 0, without a failure being armed.
    EXPECT_EQ(KRSTL_Malloc_Sg(-1, &sg), 0);

    // The value is never dereferenced. It only shows that a failed single-record allocation
    // overwrites the slot with null, where the array calls above leave their slot as it was.
    STR_DRSN_GEG* drsn = reinterpret_cast<STR_DRSN_GEG*>(&sg);  // any non-null value
    krlib::FailNextAllocations(1);
    EXPECT_EQ(KRSTL_Alloc_DrsnGeg(&drsn), 0);
    EXPECT_EQ(drsn, nullptr);

    KRSTL_Free_Sg(&sg);
    KRSTL_Free_Uc(&uc);  // with the detail block
}

TEST_F(AllocTest, DividaredResultsGetTheDefaultWeldThroatsOnlyWhenAdded) {
    STR_RES_KP_DIVIDARED* res = nullptr;
    ASSERT_EQ(KRSTL_Malloc_DividAredRes(2, &res), 1);
    EXPECT_DOUBLE_EQ(res[1].lasdiktes.LasdikteSchotZijkant, 15.0);
    // The values 7 and 8 differ from the defaults 4 and 6, so a growth that applied the defaults
    // to old elements again would show.
    res[0].lasdiktes.LasdikteLijfBoven = 7.0;
    res[1].lasdiktes.LasdikteSchotOnder = 8.0;
    res[1].NbRd[0] = 3.0f;
    ASSERT_EQ(KRSTL_Malloc_DividAredRes(4, &res), 1);
    EXPECT_EQ(KRSTL_DividAredRes_Count(&res), 4);
    EXPECT_DOUBLE_EQ(res[0].lasdiktes.LasdikteLijfBoven, 7.0);
    EXPECT_DOUBLE_EQ(res[1].lasdiktes.LasdikteSchotOnder, 8.0);
    EXPECT_FLOAT_EQ(res[1].NbRd[0], 3.0f);
    // Only elements 2 and 3 are new. They get the default throats, while a field outside that
    // group, such as NbRd, starts at zero.
    for (int i = 2; i < 4; ++i) {
        const STR_KP_DIVIDARED_LASDIKTES& l = res[i].lasdiktes;
        EXPECT_DOUBLE_EQ(l.LasdikteLijfBoven, 4.0);
        EXPECT_DOUBLE_EQ(l.LasdikteLijfOnder, 5.0);
        EXPECT_DOUBLE_EQ(l.LasdikteSchotBoven, 5.0);
        EXPECT_DOUBLE_EQ(l.LasdikteSchotOnder, 6.0);
        EXPECT_DOUBLE_EQ(l.LasdikteSchotZijkant, 15.0);
        EXPECT_FLOAT_EQ(res[i].NbRd[0], 0.0f);
    }
    KRSTL_Free_DividAredRes(&res);
}

// A profile with every kind of extra data; the steel-concrete part owned or borrowed.
void ProfileWithExtraData(STR_PROFIEL_GEG& p, STR_STAALBETON* borrowed) {
    std::strcpy(p.naam, "HE200A");
    p.h = 190.0f;
    // The extra record comes first, because the slots of all the other parts lie inside it.
    ASSERT_EQ(KRSTL_Alloc_Extra_PG(&p.pExtra_PG), 1);
    STR_EXTRA_PROFIEL_GEG* e = p.pExtra_PG;
    ASSERT_EQ(KRSTL_Alloc_DrsnGeg(&e->pDrsnGeg), 1);
    ASSERT_EQ(KRSTL_Alloc_OppervGeg(&e->pOppervGeg), 1);
    ASSERT_EQ(KRSTL_Alloc_KP_DividAred(&e->pKP_DividAred), 1);
    ASSERT_EQ(KRSTL_Alloc_Deltabeam(&e->pDeltaBeam), 1);
    e->pDrsnGeg->Atot = 5383.0;
    e->pOppervGeg->A_bruto = 5383.0f;
    e->pKP_DividAred->dtw = 12.0;
    e->pDeltaBeam->VRd = 480.0;
    // A null argument selects the owned form. The flag records who owns the steel-concrete part:
    // with 0 a release must leave it alone, with 1 it is freed along with the extra record.
    if (borrowed) {
        e->bIs_pStaalBetonDynamischGealloceerd = 0;
        e->pStaalBeton = borrowed;
    } else {
        e->bIs_pStaalBetonDynamischGealloceerd = 1;
        ASSERT_EQ(KRSTL_Alloc_StaalBeton(&e->pStaalBeton), 1);
        e->pStaalBeton->f_ck_cil = 30.0;
    }
}

TEST_F(AllocTest, CopyingAProfileCopiesEveryPartOfItsExtraData) {
    STR_PROFIEL_GEG* pg = nullptr;
    ASSERT_EQ(KRSTL_Malloc_Pg(2, &pg), 1);
    ProfileWithExtraData(pg[0], nullptr);
    ASSERT_EQ(KRSTL_Alloc_Extra_PG(&pg[1].pExtra_PG), 1);  // the target's own extra data goes

    ASSERT_EQ(KRSTL_Copy_Pg(&pg[1], &pg[0]), 1);
    EXPECT_STREQ(pg[1].naam, "HE200A");
    EXPECT_FLOAT_EQ(pg[1].h, 190.0f);
    const STR_EXTRA_PROFIEL_GEG* s = pg[0].pExtra_PG;
    const STR_EXTRA_PROFIEL_GEG* d = pg[1].pExtra_PG;
    ASSERT_NE(d, nullptr);
    // The record and its five parts must all have new addresses. A part shared by both profiles
    // would be released twice by KRSTL_Free_Pg.
    EXPECT_NE(d, s);
    EXPECT_NE(d->pDrsnGeg, s->pDrsnGeg);
    EXPECT_NE(d->pOppervGeg, s->pOppervGeg);
    EXPECT_NE(d->pKP_DividAred, s->pKP_DividAred);
    EXPECT_NE(d->pDeltaBeam, s->pDeltaBeam);
    EXPECT_NE(d->pStaalBeton, s->pStaalBeton);
    EXPECT_DOUBLE_EQ(d->pDrsnGeg->Atot, 5383.0);
    EXPECT_FLOAT_EQ(d->pOppervGeg->A_bruto, 5383.0f);
    EXPECT_DOUBLE_EQ(d->pKP_DividAred->dtw, 12.0);
    EXPECT_DOUBLE_EQ(d->pDeltaBeam->VRd, 480.0);
    EXPECT_DOUBLE_EQ(d->pStaalBeton->f_ck_cil, 30.0);
    EXPECT_EQ(d->bIs_pStaalBetonDynamischGealloceerd, 1);

    // Copying onto itself loses nothing.
    EXPECT_EQ(KRSTL_Copy_Pg(&pg[0], &pg[0]), 1);
    // Since the copy releases the extra data of its target, copying onto itself would destroy the
    // source if the two were not compared first. The pointer must be unchanged.
    EXPECT_EQ(pg[0].pExtra_PG.get(), s);
    EXPECT_DOUBLE_EQ(s->pDrsnGeg->Atot, 5383.0);
    KRSTL_Free_Pg(&pg);  // each element's extra data first: the fixture's leak check sees the rest
}

TEST_F(AllocTest, CopyOntoAProfileSharingTheSourcesExtraDataKeepsTheSource) {
    STR_PROFIEL_GEG* pg = nullptr;
    ASSERT_EQ(KRSTL_Malloc_Pg(2, &pg), 1);
    ProfileWithExtraData(pg[0], nullptr);
    std::memcpy(static_cast<void*>(&pg[1]), &pg[0], sizeof pg[0]);  // a plain copy shares the extra data
    // Here the target differs from the source but its extra data is the source's own. The copy
    // must not release it, and must still give the target a separate record, or the final free
    // would meet the same block twice.
    ASSERT_EQ(KRSTL_Copy_Pg(&pg[1], &pg[0]), 1);
    ASSERT_TRUE(pg[0].pExtra_PG);
    EXPECT_DOUBLE_EQ(pg[0].pExtra_PG->pDrsnGeg->Atot, 5383.0);
    ASSERT_TRUE(pg[1].pExtra_PG);
    EXPECT_NE(pg[1].pExtra_PG.get(), pg[0].pExtra_PG.get());
    KRSTL_Free_Pg(&pg);
}

TEST_F(AllocTest, BorrowedSteelConcreteDataIsSharedAndNeverFreedByTheCopy) {
    STR_STAALBETON borrowed{};
    borrowed.fsk = 500.0;
    // Both profiles must start zeroed: the copy looks at the target's extra data slot, and stack
    // garbage there would be taken for a record to release.
    STR_PROFIEL_GEG src{}, dst{};
    ProfileWithExtraData(src, &borrowed);
    ASSERT_EQ(KRSTL_Copy_Pg(&dst, &src), 1);
    EXPECT_EQ(dst.pExtra_PG->pStaalBeton, &borrowed);
    EXPECT_EQ(dst.pExtra_PG->bIs_pStaalBetonDynamischGealloceerd, 0);
    KRSTL_Free_Extra_PG(&dst.pExtra_PG);  // a block it did not allocate would make the allocator warn
    EXPECT_FALSE(dst.pExtra_PG);
    EXPECT_DOUBLE_EQ(borrowed.fsk, 500.0);
    EXPECT_EQ(src.pExtra_PG->pStaalBeton, &borrowed);
    // Empty debug output shows that releasing the copy did not hand the stack object to the
    // allocator.
    EXPECT_EQ(win32::DebugOutput(), "");
    // The first call empties the slot, so the second finds nothing to do, and a null slot address
    // is accepted as well.
    KRSTL_Free_Extra_PG(&src.pExtra_PG);
    KRSTL_Free_Extra_PG(&src.pExtra_PG);
    KRSTL_Free_Extra_PG(nullptr);
}

TEST_F(AllocTest, CopyReportsAFailedPartEvenWhenLaterPartsSucceed) {
    STR_PROFIEL_GEG src{}, dst{};
    ProfileWithExtraData(src, nullptr);
    krlib::FailAllocationsAfter(1, 1);  // the extra record succeeds, its section data fails
    // A failed part does not stop the copy: the later parts are still made, and the result stays
    // 0. The target then holds a partial record that the caller has to free or copy over.
    EXPECT_EQ(KRSTL_Copy_Pg_Extra_PG(&dst, &src), 0);
    ASSERT_TRUE(dst.pExtra_PG);
    EXPECT_EQ(dst.pExtra_PG->pDrsnGeg, nullptr);
    EXPECT_NE(dst.pExtra_PG->pDeltaBeam, nullptr);
    EXPECT_EQ(KRSTL_Copy_Pg_Extra_PG(&dst, &src), 1) << "the target's partial copy is replaced";
    EXPECT_NE(dst.pExtra_PG->pDrsnGeg, nullptr);

    STR_PROFIEL_GEG plain{};
    EXPECT_EQ(KRSTL_Copy_Pg_Extra_PG(&dst, &plain), 1) << "nothing to copy";
    EXPECT_EQ(KRSTL_Copy_Pg(nullptr, &src), 0);
    EXPECT_EQ(KRSTL_Copy_Pg(&dst, nullptr), 0);
    KRSTL_Free_Extra_PG(&dst.pExtra_PG);
    KRSTL_Free_Extra_PG(&src.pExtra_PG);
}

TEST_F(AllocTest, MaterialCopy) {
    STR_MATERIAAL_GEG a{}, b{};
    std::strcpy(a.naam, "S355");
    a.fyd_kwaliteit = 355.0f;
    EXPECT_EQ(KRSTL_Copy_Mg(&b, &a), 1);
    EXPECT_STREQ(b.naam, "S355");
    EXPECT_FLOAT_EQ(b.fyd_kwaliteit, 355.0f);
    EXPECT_EQ(KRSTL_Copy_Mg(&b, nullptr), 0);
    EXPECT_EQ(KRSTL_Copy_Mg(nullptr, &a), 0);
}

TEST_F(AllocTest, AMemberRecordIsFreedWhole) {
    // Value-initialising empties every slot of the record, which the allocation calls below need
    // because they grow whatever the slot already holds.
    auto* staal = new STR_STAAL{};
    ASSERT_EQ(KRSTL_Malloc_Pg(2, &staal->PG), 1);
    ASSERT_EQ(KRSTL_Malloc_Pg(2, &staal->PG4), 1);
    ASSERT_EQ(KRSTL_Malloc_Mg(1, &staal->MG), 1);
    ProfileWithExtraData(staal->PG[1], nullptr);
    // The copy gives PG4 extra data of its own, so the release has to go through the elements of
    // both profile arrays.
    ASSERT_EQ(KRSTL_Copy_Pg(&staal->PG4[1], &staal->PG[1]), 1);
    ASSERT_EQ(KRSTL_Malloc_Sg(1, &staal->IG.SG), 1);
    ASSERT_EQ(KRSTL_Malloc_Dg(12, &staal->IG.DG), 1);
    ASSERT_EQ(KRSTL_Malloc_Kr_D(12, &staal->KR.KR_D), 1);
    ASSERT_EQ(KRSTL_Malloc_Bel_D(12, &staal->BEL.BEL_D), 1);
    ASSERT_EQ(KRSTL_Malloc_Res_D(12, &staal->RES.RES_D), 1);
    ASSERT_EQ(KRSTL_Malloc_BrandIntLig(1, &staal->RES.pBrandIntLig), 1);
    ASSERT_EQ(KRSTL_Malloc_DividAredRes(1, &staal->RES.pKP_DividAredRes), 1);
    // The entry is added to an empty list: the call allocates the list and raises the count to 1,
    // the number passed on for the detail block.
    KRSTL_Next_Toetsing(&staal->nuc, &staal->UC, 1, 0, 0, 0, 43011, 43265, 0, 0, 0, 0, 0, 0, 0.5f, 1, 0, 0, 0);
    STR_UNITY_CHECK_DETAIL_PUNT punt{};
    KRSTL_Next_Toetsing_Detail_Punt(1, staal->UC, &punt);
    ASSERT_TRUE(staal->UC[0].pDetail);

    KRSTL_chkStlData(staal);
    // This call also resets the entry count, so the count and the emptied list stay in step. The
    // profiles and materials remain until the second call.
    KRSTL_Free_Sg_till_Uc(staal);
    EXPECT_EQ(staal->nuc, 0);
    EXPECT_EQ(staal->UC, nullptr);
    EXPECT_FALSE(staal->IG.SG);
    EXPECT_FALSE(staal->IG.DG);
    EXPECT_EQ(staal->RES.pKP_DividAredRes, nullptr);
    KRSTL_Free_Pg_till_Mg(staal);
    EXPECT_EQ(staal->PG, nullptr);
    EXPECT_EQ(staal->PG4, nullptr);
    EXPECT_EQ(staal->MG, nullptr);
    KRSTL_Free_Pg_till_Mg(nullptr);
    KRSTL_Free_Sg_till_Uc(nullptr);
    delete staal;
}

TEST_F(AllocTest, ACopiedInputRecordFollowsItsGrowingArrays) {
    STR_INVOER_GEG ig{};
    KRSTL_Init_Ig(1, 0, 1, &ig);
    ASSERT_EQ(KRSTL_Malloc_Dg(2, &ig.DG), 1);
    ig.DG[1].xPos = 3000.0f;
    STR_INVOER_GEG copy;
    std::memcpy(static_cast<void*>(&copy), &ig, sizeof ig);  // hosts exchange the record byte by byte
    // Growing from 2 to 200 elements may well move the block. The copied slot must lead to the
    // array as it is now, not to the address it had when the bytes were copied.
    ASSERT_EQ(KRSTL_Malloc_Dg(200, &ig.DG), 1);
    EXPECT_EQ(copy.DG.get(), ig.DG.get());
    EXPECT_FLOAT_EQ(copy.DG[1].xPos, 3000.0f);
    KRSTL_Free_Dg(&ig.DG);
    EXPECT_FALSE(copy.DG) << "a freed array is gone for every copy of the slot";
}

}  // namespace
