#pragma once

#include "ingame/Army.h"
#include "ingame/Battle.h"
#include "ingame/CellPoint.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/InterCellsFlow.h"
#include "ingame/Project.h"
#include "ingame/ProjectStartContainer.h"
#include "ingame/Province.h"
#include "ingame/core/CellsByCountries.h"
#include "ingame/core/GeneratedHexMap.h"
#include "ingame/core/HeldPtr.h"
#include "ingame/core/MilitaryFlowCache.h"
#include "platform/core/EventDispatcher.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The one game model: the grid of game cells over the generated world, every country, province
// and project of the running game, the per-cell tables by country and the move counter.
// It dispatches "MoveMade" at the end of each classic move.
class GameHexMap : public platform::EventDispatcher {
public:
    // Installs itself as the one model and sizes the grid to the generator's size.
    explicit GameHexMap(GeneratedHexMap* mp);
    ~GameHexMap() override;
    GameHexMap(const GameHexMap&) = delete;
    GameHexMap& operator=(const GameHexMap&) = delete;

    void updateSides();
    // False when not even the player's country could be seated; the game is then empty.
    bool initGame(int numAIs);
    void makeAMove(bool needsRepeats = false);
    // Columns wrap, rows do not; null outside the rows or without a grid.
    GameHexCell* getCellAt(int ax, int ay) const;

    // Countries, provinces, cells changing owner, sight.
    Country* createNewCountry();
    Province* createProvWithCenter(GameHexCell* cl, Country* futureCountryOwner);
    void giveProv2Country(Province* prv, Country* cnt);
    void addAdjacentCells2ProvAroundCell(GameHexCell* cl0, Province* prv, bool canBNeutral = true,
                                         const Country* alternateCountryOwner = nullptr);
    void attachCell2Province(GameHexCell* cl, Province* prov);
    void giveCountryVisibilityAroundCell(const Country* con, const GameHexCell* cl);
    void updateCellsVisibilityForCountry(const Country* cnt);
    void declineCity(CellBuilding* city);

    // The resource flow into projects: weights first, then the shares.
    void planBringingResources2Projects();
    void bringResources2Projects();
    // The planning, the payments or both, as the move does them: each gives what a walk over the
    // list gives, bit for bit.
    void fundProjects(bool plan, bool pay);
    Project* getProjectOfProperties(const Country* country, const Province* prov, int projAction,
                                    const GameHexCell* cl = nullptr, int projScpec = -1) const;
    // Every new project enters the list here, and the list empties only through clearProjects, so
    // the lookups' index stays in step with it. The fields the lookups and the funding compare
    // (owners, kind, level, cell) are final once the project is added.
    Project* addProject(std::unique_ptr<Project> pr);
    // Ends every project at once; the records wait for the next set-up like any ended project.
    void clearProjects();
    // Ends a project: its kind's effect on success, then a repeatable one starts again.
    void fixProjectCompletion(Project* pr, bool success = true, bool overrideRepeatProperty = false);
    // A perpetual project's use of this move's gatherings.
    void handlePerpetualProject(Project* pr);

    // Projects: starting, pricing, repeating, lookups and cancelling. startProject gives null, and
    // starts nothing, for a cell, country or province that does not exist, propaganda on a cell in no
    // province, and an expansion or city building without a province with a city.
    Project* startProject(int cellX, int cellY, int projId, int projModId, int countryId, int provId,
                          double coef = -1, Project* pr0 = nullptr);
    double findCoef4Project(const Country* cnt, const Province* prov, const GameHexCell* cl, int projTypeId,
                            int projModId = -1) const;
    ProjectStartContainer* getRandomCell4Project(int playerId, int provId, int projActionId,
                                                 int projSpecification = -1);
    void repeatProject(Project* pr);
    static ProjectStartContainer* findCheapestCont(const std::vector<ProjectStartContainer*>& ar);
    void updateProjectsPendingResourceInProv(const Province* prov);
    void cancelAllProjectsOfCountryInProvince(const Country* oldOwner, const Province* prov);
    void updateProvProjects(const Province* prov, std::vector<Project*>& provProjects,
                            int projType = -1) const;
    void loadProjects2Array(std::vector<Project*>& ar, const Country* cnt, const Province* prov,
                            int projType) const;
    double getDirectionFromCountry2Project(const Project* proj) const;
    void clearProjectsOfCountry(const Country* cnt);

    // What projects do when they complete and, for perpetual ones, every move.
    void applyMilitaryChargeFromTo(const Country* cnt, const GameHexCell* clFrom, const GameHexCell* clTo,
                                   double milPower);
    void growCity(CellBuilding* city, int val = 1, bool isRel = true);
    void startIdeaSupport(Country* supporterCountry, Province* prov, int idTp, Country* idCnt);
    void stopIdeaSupport(const Country* supporterCountry, Province* prov, int idTp, const Country* idCnt);

    // Candidate cells for a country's projects, as pooled records; the receiver releases the list.
    std::vector<ProjectStartContainer*> getCells4PlayerAction(int playerId, int provId, int actionId,
                                                              int subActionId = -1);
    static void releaseProjectContainers(const std::vector<ProjectStartContainer*>& res);
    // One candidate of the exploration walk: its cell by linearArId and the steps to it, and the
    // cell's coordAffinX and coordAffinY, given once the walk is over.
    struct ExploreHit {
        int cell;
        int steps;
        int affinX = 0;
        int affinY = 0;
    };
    // The exploration search's candidates in the order getCells4PlayerAction lists them, without
    // a record each: a rival takes hundreds, and uses one. Valid until the next exploration search.
    class ExploreCandidates {
    public:
        std::size_t size() const { return count; }
        bool empty() const { return count == 0; }
        GameHexCell* cell(std::size_t k) const { return cells[hits[k].cell]; }
        int affinX(std::size_t k) const { return hits[k].affinX; }
        int affinY(std::size_t k) const { return hits[k].affinY; }
        // The price factor the record of candidate k would hold.
        double price(std::size_t k) const;

    private:
        friend class GameHexMap;
        const Country* cnt = nullptr;
        const ExploreHit* hits = nullptr;
        std::size_t count = 0;
        GameHexCell* const* cells = nullptr;
    };
    // Empty where the list would be: a country that does not exist, or no pool to make records.
    ExploreCandidates explorationCandidates(int playerId);
    // Whether the country's expansion list would hold a cell: the walk stops at the first.
    bool hasCells2Attach2Country(const Country* cnt);
    bool isInfluenceTypeInCellPossible4Country(const Country* cnt, const GameHexCell* cl,
                                               int subActionId) const;
    static void clearTempValues(const std::vector<GameHexCell*>& ar);
    // The expansion and city-site searches keep their last answers, and the exploration search its
    // walk, and hand them out again while nothing they read has changed. Code that edits landscape,
    // owners or sight other than through the model's methods (test fixtures), or frees a cell, calls
    // this before searching again.
    void forgetSearches();
    // A country out of the game explores no more: its kept walk goes.
    void forgetExplorationOf(const Country* cnt);
    // Countries whose last exploration walk is kept.
    std::size_t keptExplorationWalks() const;
    // While one lives, the country's building sites are listed once for every type and handed out
    // again: a rival's planning asks for them province by province, type by type, and starting
    // projects builds nothing and moves no cell. Checked like a kept search.
    class BuildSitesHeld {
    public:
        BuildSitesHeld(GameHexMap* m, const Country* cnt);
        ~BuildSitesHeld();
        BuildSitesHeld(const BuildSitesHeld&) = delete;
        BuildSitesHeld& operator=(const BuildSitesHeld&) = delete;

    private:
        GameHexMap* m;
    };
    // Set, every kept answer (and every answer known to be empty) is searched again too, and each
    // difference is counted in keptSearchFaults and told on stderr.
    static inline bool checkKeptSearches = false;
    static inline std::uint64_t keptSearchFaults = 0;
    struct KeptSearchCounts {
        std::uint64_t reused = 0;
        std::uint64_t searched = 0;
        // Exploration walks made, those taken up part way from a kept one (a kept walk that serves
        // whole counts as reused), and the cells walked in all.
        std::uint64_t explorations = 0;
        std::uint64_t explorationsResumed = 0;
        std::uint64_t explorationCellsWalked = 0;
    };
    const KeptSearchCounts& keptSearchCounts() const { return keptCounts; }

    // Seating countries and room for cities.
    GameHexCell* getRandomUnoccupiedLandCell2SeedCountry();
    bool hasCitiesAtDistFromCell(const GameHexCell* cl, int d) const;
    bool isCellAvailable4CityBuilding(const GameHexCell* cl, const Country* cnt) const;

    // War-only mode: the player's orders and the flow of military control.
    bool registeredPlayersAttackStrategy(int cid, CellPoint cellStartCoords, CellPoint cellEndCoords);
    void setCountryFrontalAttackingRegionWithCell(int cid, double cx, double cy);
    bool createdFlowBetweenPoints(Country* cnt, GameHexCell* cl0, GameHexCell* cl1);
    void createFlowFrom2CellsInCountry(int cid, GameHexCell* cl0, GameHexCell* cl1);
    // Army-start candidates: own cells with no army on them and no foreign army next to them.
    void findCells2StartArmyBuilding(const Country* cnt, std::vector<ProjectStartContainer*>& res,
                                     const Province* aProv = nullptr) const;

    // A name from the name generator, or "" while there is none.
    static std::string generateName();

    static inline GameHexMap* map = nullptr;
    // The mode flag of the app, read at each move and set-up; unset means the classic mode.
    static inline std::function<bool()> experimentalModeSource;

    static constexpr auto& Neighbours4EvenHorizontals = GeneratedHexMap::Neighbours4EvenHorizontals;
    static constexpr auto& Neighbours4OddHorizontals = GeneratedHexMap::Neighbours4OddHorizontals;
    static constexpr auto& neighCoords = GeneratedHexMap::neighCoords;

    // Ideas and politics: a province changing country and the four transitions of status.
    void attachProv2AnotherCountry(Province* prov, Country* newOwner, bool needsVisualizing = true);
    void createIndependentCountyFromExistingProv(Province* prov);
    void startRevolutionAgainstColonyInCountry(Country* cnt);
    void attachCountryAsColony2Metro(Country* targetCountry, Country* metroCountry);
    void attachCountryAsProvince2Metro(Country* targetCountry, Country* metroCountry);
    void updateInfluencingProjectsInProv(Province* prov);
    bool shouldInformOfEventwithCountry(const Country* cnt) const;
    // With capitals, the linearArId of each listed province's capital too, in the same order.
    std::vector<Province*> getListOfVisibleProvs4Country(const Country* visCnt,
                                                         std::vector<int>* capitals = nullptr) const;
    // The countries that hold at least one province, in id order: the rules never remove a country,
    // so the walks that only concern land go over these. Kept by giveProv2Country and
    // attachProv2AnotherCountry, the only places a province changes owner.
    const std::vector<Country*>& countriesWithLand() const { return landedCountries; }
    // The first country with land of an id above `after` (-1 for the first), or null: a walk that
    // founds or empties countries as it goes visits what a walk by index over every country visits.
    Country* nextCountryWithLand(int after) const;

    // Armies: creation, routes and lookups.
    Army* createNewArmy4Player(int countryId, int cx, int cy, double strength = 5);
    void directArmy2Cell(Army* arm, GameHexCell* cl);
    bool canArmyMove2Cell(const GameHexCell* cl) const;
    bool canPlayerSendArmyOrderFromTo(int cid, int x0, int y0, int x1, int y1) const;
    // k * pi / 3 for the direction k (0 west ... 5 south-west) from one cell to its neighbour.
    double getDirectionFromCell2Cell(int x0, int y0, int x1, int y1) const;
    // The direction k, or -1 when the cells are not neighbours or do not exist.
    int getDirectionIdFromCell2Cell(int x0, int y0, int x1, int y1) const;
    Army* findCountryArmyOnCell(const GameHexCell* cl, const Country* country) const;
    void loadArmiesOfPlayer2Array(const Country* cnt, std::vector<Army*>& armiesList) const;
    void loadArmiesOfCountry2Array(const Country* cnt, std::vector<Army*>& ar) const;
    void loadNearbyEnemyArmies2Array(const Country* cnt, std::vector<Army*>& ar) const;
    // Both of the above at once.
    void loadOwnAndNearbyEnemyArmies2Arrays(const Country* cnt, std::vector<Army*>& own,
                                            std::vector<Army*>& enemies) const;
    // This move's gathering of the supply project becomes the army's supply.
    void applySupply2ArmyFromProject(Army* arm, const Project* pr);
    // While one lives, where each army stands is listed once, and the army lookups of the rivals'
    // moves and of the battles read that list instead of every army's route: armies are made,
    // ended, retired and rerouted only by the model's methods, which keep the list in step, and
    // the step of the armies relists each army after its own step. Checked like a kept search.
    class ArmyPlacesHeld {
    public:
        explicit ArmyPlacesHeld(GameHexMap* m);
        ~ArmyPlacesHeld();
        ArmyPlacesHeld(const ArmyPlacesHeld&) = delete;
        ArmyPlacesHeld& operator=(const ArmyPlacesHeld&) = delete;

    private:
        GameHexMap* m;
    };

    int dim_i = 0;
    int dim_j = 0;
    // [column][row]; a cell keeps its address for as long as its position exists.
    std::vector<std::vector<HeldPtr<GameHexCell>>> cells;
    // Column by column: linearCells[row + column * dim_j].
    std::vector<GameHexCell*> linearCells;
    // A small world's cells, provinces and rows stay in the caches, where asking for them ahead of
    // a walk only costs: the economy's walks read ahead on larger worlds alone.
    bool worthReadingAhead() const { return linearCells.size() > 4096; }
    std::vector<HeldPtr<InterCellsFlow>> interFlows;
    // [linearArId][country arId].
    // 1 where the country has seen the cell.
    SeenCellsByCountries cellsVisibilitiesByCountries;
    // Control rows of old provinces gather an entry for every country that ever held control on
    // the cell: two lines a row keep most of them in the row.
    using MilControlRows = CountryRowsByCell<double, 128>;
    MilControlRows cellsMilControlByCountries;
    CountryRowsByCell<double> cellsPropagandaByCountries;
    std::vector<std::unique_ptr<Country>> countries;
    std::vector<std::unique_ptr<Province>> provinces;
    std::vector<std::unique_ptr<Project>> projects;
    // Ended projects the purge keeps alive, since an army or the map view may still read them.
    const std::vector<std::unique_ptr<Project>>& endedProjectsKept() const { return retiredProjects; }
    int currentTurn = 0;
    bool need2StopMoving = false;
    // Creation order; a beaten army leaves during the move it is beaten in.
    std::vector<std::unique_ptr<Army>> armies;
    // This classic move's battles.
    std::vector<std::unique_ptr<Battle>> battles;

private:
    // Projects, searches and territory helpers.
    bool seenBy(const Country* cnt, const GameHexCell* cl) const;
    // The country's strip of the sight table by linearArId, or null without one.
    SeenCellsByCountries::Strip sightOf(const Country* cnt) const;
    void applyProjectOutcome(Project* pr, bool success);
    // The idea that a propaganda project of this sub-kind backs, and the country it names.
    static void ideaOfPropaganda(const Project* pr, int& idTp, Country*& idCnt);
    // With anyWillDo, the walk may stop at the first candidate; such a part answer is not kept.
    void findCells2Attach2Country(const Country* cnt, std::vector<ProjectStartContainer*>& res,
                                  int provId = -1, bool anyWillDo = false);
    void findCells2Explore2Country(const Country* cnt, std::vector<ProjectStartContainer*>& res);
    GameHexCell* freeLandNextTo(const Country* cnt, const std::vector<const Province*>& searched);
    // False when stopAtFirst ended the walk at a candidate.
    bool walkCells2Attach2Country(const Country* cnt, const std::vector<const Province*>& searched,
                                  std::vector<ProjectStartContainer*>& res, bool stopAtFirst = false);
    void walkCells2FoundCity(const Country* cnt, std::vector<ProjectStartContainer*>& res);
    // True when no cell passes the city-site tests, so the walk would find nothing.
    bool noCitySiteCanExist(const Country* cnt);
    // True when the test above ruled every site out with the same capitals, and no cell the country
    // has seen since, no own cell gained, lost or changed in feeding since, and no neighbour of
    // one could be a site: more sight and land taken by others only rule out more elsewhere.
    bool noCitySiteStillRuledOut(const Country* cnt);
    // The own cells whose owner or feeding differ between two starts of the city-site test, in
    // `changedOwnCells`; false when the capitals differ.
    bool listChangedOwnCells(const std::vector<int>& was, const std::vector<int>& now);
    std::vector<int> changedOwnCells;
    // By linearArId, zero but while the lists above are compared.
    std::vector<std::uint8_t> startMarks;
    void findCells2Propaganda2Country(const Country* cnt, int subActionId,
                                      std::vector<ProjectStartContainer*>& res);
    void findCells2Build2Country(const Country* cnt, std::vector<ProjectStartContainer*>& res, int bldgId);
    // The country's cells that can take the building, in the order the search lists them.
    void listBuildSites(const Country* cnt, int bldgId, std::vector<GameHexCell*>& sites);
    std::vector<GameHexCell*> buildSites;
    // The sites of the country held by BuildSitesHeld, for every land building type, listed in one
    // walk on the first question; null for another country or type.
    const std::vector<GameHexCell*>* heldBuildSites(const Country* cnt, int bldgId);
    static constexpr int kLandBuildingTypes = 7;
    const Country* buildSitesHolder = nullptr;
    bool buildSitesListed = false;
    std::array<std::vector<GameHexCell*>, kLandBuildingTypes> buildSitesByType;
    // By linearArId: bit b set where the land takes building type b, worked out on first use.
    std::vector<std::uint8_t> buildableLand;
    std::uint8_t landBuildingsOf(const GameHexCell* c);
    void findCells2FoundCity(const Country* cnt, std::vector<ProjectStartContainer*>& res);
    void findCells2IncreaseExploitation2Country(const Country* cnt, std::vector<ProjectStartContainer*>& res);
    void findCells2ChangeArmySize(const Country* cnt, std::vector<ProjectStartContainer*>& res);

    // The flow model's steps.
    friend struct GameHexMapFlowsPeer;
    friend struct GameHexMapSearchesPeer;
    void applyMilitaryActionOfCountry(Country* cnt);
    void applyOrdersOfCountry(Country* cnt);
    // Takes the flat copies; the foreign marks are trusted only right after an experimental move.
    void beginFlowStep(bool trustForeignMarks);
    void storeOwnControl();
    void resetFlowsWithAveraging();
    void copyEdgeModes();
    // Notes that the orders changed the edge at a cell's neighbour position.
    void noteOrderedEdge(const GameHexCell* cl, std::size_t pos);
    void raiseGarrisons();
    void registerOutflows();
    void transferFlows();
    void settleOwnership(std::vector<int>& shades, std::vector<GameHexCell*>& changed);
    void redrawChangedCells(std::vector<GameHexCell*>& changed);
    void showMilitaryShades(std::vector<int>& shades);
    int findCellIdWithMinAngDiffComparing2Dir(const GameHexCell* cl0, const std::vector<GameHexCell*>& nbrs,
                                              double phi0) const;
    // The largest control of a row loses the second largest and every other is cleared; the
    // country of the largest, or -1 where no country holds any.
    static int leaveBiggestValueDecreasedBy2ndInArray(MilControlRows::Row& row);
    // Neighbour-list position of direction dir, -1 where the first or last row lacks it.
    int neighbourPosOfDirection(const GameHexCell* cl, int dir) const;
    int directionOfNeighbourPos(const GameHexCell* cl, int pos) const;
    MilitaryFlowCache flowCache;

    // The projects by province, by country and by cell, each list in the order of `projects`, so a
    // lookup walks only the projects that can match and still finds the same first one. The
    // lists may hold ended projects until the next purge; every lookup checks isActive.
    struct ProjectIndex {
        std::size_t indexed = 0;
        const Project* last = nullptr;
        // Where each indexed project was listed, in the projects' order: the purge takes the
        // ended ones out of those lists alone instead of indexing every project again.
        struct Listed {
            const Project* project = nullptr;
            int province = -1;
            int country = -1;
            int countryLevel = -1;
            int cell = -1;
            bool propaganda = false;
            bool operator==(const Listed&) const = default;
        };
        std::vector<Listed> listed;
        std::vector<std::vector<Project*>> ofProvince;
        std::vector<std::vector<Project*>> countryLevelOf;
        std::vector<std::vector<Project*>> ofCountry;
        // Land plans, void when their cell changes hands; their cell never moves.
        std::vector<std::vector<Project*>> onCell;
        std::vector<Project*> propaganda;
        // Who pays into each project of the list, in its order, so the funding walks group the
        // projects without reading the records: a province's arId, or a country's for a
        // country-level project; `of` tells which (or none, or an owner of no game of this map).
        enum class PaidBy : std::int8_t { nobody, province, country, elsewhere };
        struct Payer {
            std::int32_t id = -1;
            PaidBy of = PaidBy::nobody;
            bool operator==(const Payer&) const = default;
        };
        std::vector<Payer> payers;
    };
    mutable ProjectIndex projectIndex;
    friend struct ProjectIndexPeer;
    friend struct GameHexMapProjectsPeer;
    void indexProject(Project* pr) const;
    void reindexProjects() const;
    // Takes the projects marked ended out of the index before the purge frees or retires them;
    // false where the index does not list the projects as they stand, to be made again then.
    bool unindexEndedProjects(const std::vector<char>& ended);
    std::vector<char> endedAtPurge;
    // The index, rebuilt first if the list was changed behind its back.
    const ProjectIndex& indexedProjects() const;
    bool isOwnProvince(const Province* p) const;
    bool isOwnCountry(const Country* c) const;
    bool isOwnCell(const GameHexCell* c) const;

    static bool experimentalMode();
    void clearPrevGameData();
    // A province joined or left the country's list.
    void noteProvinceGained(Country* cnt);
    void noteProvinceLost(Country* cnt);
    std::vector<Country*> landedCountries;
    // Every province with a capital on the grid, country by country in the order of their lists,
    // beside its capital's linearArId: the visible-province lists walk these flat copies instead of
    // every country ever made. Rebuilt after a province is made or changes owner.
    struct ProvincesAtCapitals {
        std::vector<Province*> provs;
        std::vector<int> capitals;
        std::size_t numCells = 0;
        bool stale = true;
    };
    mutable ProvincesAtCapitals provincesByCountry;
    const ProvincesAtCapitals& provincesInCountryOrder(std::size_t numCells) const;
    // The funding walks take the projects by groups that pay into provinces no other group pays
    // into, each group in the list's order: every province and project sees its sums in the order
    // of a walk over the list, and a group's provinces stay in the caches while it is funded.
    struct FundingGroups {
        // Per province, the one above it in its group's tree.
        std::vector<int> up;
        std::vector<int> groupOfRoot;
        // Per country, the group of its provinces, -1 without any.
        std::vector<int> groupOfCountry;
        std::vector<int> groupOfProject;
        // Positions in `projects` by group; a group's first in `order` at start[group].
        std::vector<std::uint32_t> order;
        std::vector<std::uint32_t> start;
        std::vector<std::uint32_t> next;
    };
    FundingGroups fundingGroups;
    // False, grouping nothing, where a project or country names a province or country of another
    // game; the walks over the list serve then. The payers come from the index.
    bool groupProjectsByPayers();
    void planInListOrder();
    void payInListOrder();
    void seedCountries(int numPlayers);
    void startProvinceProjects(GameHexCell* cl, Province* prov);
    void markSeen(const Country* con, const GameHexCell* cl);

    // The classic move, one call per step.
    void makeClassicMove(bool needsRepeats);
    void prepareCountries();
    void moveCountries();
    void moveCountriesPart2();
    void handleCountriesDisasters();
    void showPlayerYeldsOnTabs();
    void completeProjects();
    void visualizeActiveProjects();
    void showTurnAndYelds();
    void clearBattles();
    void stepArmiesAndFormBattles();
    void evaluateBattles();
    void redrawArmies();
    void removeBeatenArmies();
    void captureCellsBelowArmies();
    void redrawArmyRoutes();
    void normalizeInfluencesInCities();
    void handleVictoriousIdeas();
    void purgeEndedProjects();

    // The experimental move's flow of military control, and the set-up that shares out the land.
    void testFlowsModel();
    void growCountriesCompletely();

    GeneratedHexMap* landScapeMap;
    // Six per cell by linearArId in the order of neighBours, -1 where a row lacks one: the searches
    // walk large areas, and the cells themselves lie scattered in memory.
    std::vector<int> neighbourIds;
    // A search's distances by linearArId; -1 between searches.
    std::vector<double> searchDistances;
    std::vector<int> searchWalk;
    std::vector<int> searchFrontier;
    // By linearArId: the cell's land type, or kNoLandType out of range, listed on the first
    // exploration search since the searches were last forgotten; the cells lie scattered in memory.
    static constexpr std::uint8_t kNoLandType = 0xFF;
    std::vector<std::uint8_t> searchLandTypes;
    const std::vector<std::uint8_t>& listLandTypes();
    // By linearArId: the row's parity for a cell off the grid's first and last rows and columns,
    // whose six neighbours lie at fixed offsets, kEdgeCell for others. Listed on first use.
    static constexpr std::uint8_t kEdgeCell = 2;
    std::vector<std::uint8_t> cellShapes;
    const std::vector<std::uint8_t>& listCellShapes();
    // One bit by linearArId: the cells the exploration walk has met.
    std::vector<std::uint64_t> exploreMet;
    // The exploration walk's cells and candidates, the candidates made into records once the walk
    // is over; sized for the largest walk, and only ever grown.
    std::vector<int> exploreWalk;
    std::vector<ExploreHit> exploreHits;
    // Walks, or takes up the kept walk, and gives the candidates in order.
    ExploreCandidates walkExploration(const Country* cnt);
    // By linearArId: the cell's coordAffinX and coordAffinY side by side. Listed on first use.
    std::vector<int> cellPlaces;
    const std::vector<int>& listCellPlaces();
    // Each country's last exploration walk. The walk reads only the own cells, which land a scout
    // may enter, and sight: a cell's sight is first read in the generation it is first met, and a
    // cell newly seen was met, if at all, as a candidate. So while the own cells and the scoutable
    // land stay the same and sight only grows, the walk up to the nearest candidate seen since is
    // the same, and is walked again only from that candidate's generation on.
    struct KeptExploration {
        std::uint64_t sightLosses = 0;  // the sight table's count of losses when walked
        std::vector<std::uint64_t> met;
        std::vector<int> walk;              // the own cells, then the walk generation by generation
        std::vector<std::uint32_t> bounds;  // where each generation starts in walk
        std::vector<ExploreHit> hits;
        std::size_t starts = 0;
        std::array<std::uint8_t, Rux3Consts::CONST_NUM_LANDS> scoutable{};
    };
    std::vector<std::unique_ptr<KeptExploration>> keptExplorations;
    // Walks on from walk[k] with the generation `steps` and the given marks, as the exploration
    // walk does; returns the cells listed, and `found` the candidates.
    struct ExploreRun {
        int* walk;
        std::size_t walked;
        std::size_t k;
        int steps;
        ExploreHit* hits;
        std::size_t found;
        std::uint64_t* met;
        std::vector<std::uint32_t>* bounds;
    };
    void walkOnExploring(ExploreRun& run, SeenCellsByCountries::Strip seen, const std::uint8_t* lands,
                         const std::array<std::uint8_t, 256>& scoutable) const;
    // The generation from which the kept walk must be walked again: 1 for all of it, past the
    // farthest generation for none.
    int exploreResumeGeneration(const KeptExploration& k, SeenCellsByCountries::Strip seen) const;
    // With checkKeptSearches: the kept walk's candidates must be a fresh walk's.
    void checkKeptExploration(const KeptExploration& kept, SeenCellsByCountries::Strip seen,
                              const std::uint8_t* lands, const std::array<std::uint8_t, 256>& scoutable,
                              const Country* cnt) const;

    // A search's last answer and what it read. The start (own cells, capitals, and for city sites
    // whether an own cell feeds) is compared whole. Elsewhere a search reads sight, and owners only
    // as free or taken (a free cell only ever gets taken): the blocks of cells it read, with a
    // stamp per block of when a cell there was taken and, per country, of when its sight there grew,
    // tell whether the answer still holds.
    struct KeptSearch {
        const Country* cnt = nullptr;
        bool hadSight = false;
        std::uint32_t at = 0;
        double waterPrice = 0;
        std::vector<int> start;
        // Bits by block: the blocks the search read.
        std::vector<std::uint64_t> blocks;
        struct Hit {
            int cell;
            double val;
            double price;
        };
        std::vector<Hit> hits;
    };
    std::unordered_map<std::uint64_t, KeptSearch> keptSearches;
    mutable KeptSearchCounts keptCounts;
    // By country arId, then by block: the clock when the country's sight there last grew; a row is
    // made on the country's first new sight.
    std::vector<std::vector<std::uint32_t>> sightStamps;
    // By block: the clock when a free cell there was last taken.
    std::vector<std::uint32_t> takenStamps;
    // By country arId: the start of the last city-site test that ruled every site out, and the
    // cells the country has seen since; kept only while the list stays short. With the same
    // capitals, the cells the test found too near them stay too near, whatever sight is added.
    // byWalk: the walk found no site it could reach, so new sight, which can join land to the
    // walk, asks again.
    struct NoCitySite {
        bool held = false;
        bool byWalk = false;
        std::vector<int> start;
        std::vector<int> seenSince;
        std::vector<int> near;
    };
    std::vector<NoCitySite> noCitySites;
    std::uint32_t searchClock = 0;
    // By linearArId: the cell's block, and whether a neighbour lies in another block.
    std::vector<int> cellBlocks;
    std::vector<std::uint8_t> cellOnBlockEdge;
    std::vector<int> searchStart;
    // The free usable land cells whose neighbours were free when listed, 1 by linearArId where
    // the cell or a neighbour has been taken since, and marks by generation for the city-site test.
    std::vector<int> openLand;
    std::vector<std::uint8_t> closedCells;
    bool openLandListed = false;
    void listOpenLand();
    // By linearArId: the bit waterKind for sea and lakes, usableLandKind for land that can be held; the
    // expansion walk reads these instead of each cell's landscape record. Listed on first use.
    static constexpr std::uint8_t waterKind = 1;
    static constexpr std::uint8_t usableLandKind = 2;
    std::vector<std::uint8_t> cellKinds;
    const std::vector<std::uint8_t>& listCellKinds();
    std::vector<std::uint32_t> nearMarks;
    std::uint32_t nearGeneration = 0;
    // The cells the last city-site test marked near a capital.
    std::vector<int> nearCells;
    // The city-site test's next ring of cells, kept to spare an allocation per call.
    std::vector<int> nearNextRing;
    std::uint32_t tickSearchClock();
    void noteSightGrew(const Country* cnt, const GameHexCell* cl);
    void noteCellTaken(const GameHexCell* cl);
    void markBlocksOfWalk(std::vector<std::uint64_t>& bits) const;
    bool keptSearchHolds(const KeptSearch& k, const Country* cnt) const;
    // Re-issues a kept answer with the same pool records, values and order as a search would.
    void reissue(const KeptSearch& k, std::vector<ProjectStartContainer*>& res) const;
    KeptSearch& keep(std::uint64_t key, const Country* cnt, const std::vector<ProjectStartContainer*>& res,
                     std::size_t first);
    // With checkKeptSearches: the new answer must be the kept one.
    static void compareWithKept(const KeptSearch& k, const std::vector<ProjectStartContainer*>& res,
                                std::size_t first, const char* what);
    // The cells and edges themselves, one block per resize: a new grid is a few allocations, not
    // one per cell and edge, and its cells lie together in memory. A cell block lives while one of
    // its cells is on the grid; blocks left with none, and the edges of the grid before, are kept
    // until the next resize, so the view never points at a freed cell or edge.
    class CellBlock {
    public:
        explicit CellBlock(std::size_t size)
            : first(std::allocator<GameHexCell>().allocate(size)), size(size) {}
        CellBlock(CellBlock&& o) noexcept
            : first(std::exchange(o.first, nullptr)),
              size(std::exchange(o.size, 0)),
              made(std::exchange(o.made, 0)) {}
        CellBlock& operator=(CellBlock&& o) noexcept {
            CellBlock taken(std::move(o));
            std::swap(first, taken.first);
            std::swap(size, taken.size);
            std::swap(made, taken.made);
            return *this;
        }
        ~CellBlock() {
            std::destroy_n(first, made);
            if (first != nullptr) std::allocator<GameHexCell>().deallocate(first, size);
        }
        // The place of the k-th cell, made or not: cells are made in order, one by one.
        GameHexCell* room(std::size_t k) const { return first + k; }
        bool isNextToMake(const GameHexCell* c) const { return made < size && c == first + made; }
        GameHexCell* makeNext() { return std::construct_at(first + made++); }
        bool holds(const GameHexCell* c) const {
            const std::less<const GameHexCell*> before;
            return !before(c, first) && before(c, first + size);
        }

    private:
        GameHexCell* first;
        std::size_t size;
        std::size_t made = 0;
    };
    std::vector<CellBlock> cellStore;
    std::vector<CellBlock> retiredCells;
    std::vector<InterCellsFlow> flowStore;
    std::vector<InterCellsFlow> retiredFlows;
    void retireUnusedCellBlocks();
    // Kept until the next game is set up.
    std::vector<std::unique_ptr<Country>> retiredCountries;
    std::vector<std::unique_ptr<Province>> retiredProvinces;
    std::vector<std::unique_ptr<Project>> retiredProjects;

    // Armies and battles.
    friend struct GameHexMapArmyPeer;
    void buildMovementRouteFromTo(GameHexCell* hexStart, GameHexCell* hexEnd,
                                  std::vector<GameHexCell*>& movementRoute, int cid);
    void deactivateArmy(Army* arm);
    void clearArmiesOfCountry(const Country* cnt);
    void try2CaptureCellsBelowArmy(Army* arm);
    Province* findCountryProvClosest2Cell(const Country* cnt, const GameHexCell* cl) const;
    void loadBattlingArmies2Array(Army* arm, std::vector<Army*>& ar) const;
    // The first army on each of the cells, as findCountryArmyOnCell finds it; null where none stands.
    void findFirstArmiesOnCells(const decltype(GameHexCell::neighBours)& nbs,
                                std::array<Army*, 6>& first) const;
    void createBattleOfArmies(const std::vector<Army*>& ar);
    bool isArmyInBattleWithOtherArmies(const Army* arm) const;
    void stepArmies();
    void evaluateBattlesOfMove();
    void redrawAllArmies();
    void removeWeakArmies();
    void captureCellsUnderArmies();
    void retireArmyAt(std::size_t k);
    // Politics.
    void normalizeInfluences();
    void actOnVictoriousIdeas();
    void actOnIdea(Province* prov, Idea* idea);
    void planKeepHappyPropaganda(Country* cnt, GameHexCell* cl);
    void recheckInfluencePlans(Country* cnt, GameHexCell* cl);
    std::vector<std::unique_ptr<Army>> retiredArmies;
    // By position in `armies` while ArmyPlacesHeld lives: the army, its owner, whether it is in the
    // game, whether it stands on a cell, and that cell's linearArId.
    struct ArmyPlace {
        const Army* army;
        const Country* owner;
        const GameHexCell* at;
        int cell;
        bool active;
        bool placed;
    };
    std::vector<ArmyPlace> armyPlaces;
    // The first army on the cell from the armies themselves.
    Army* walkArmiesForOneOnCell(const GameHexCell* cl, const Country* country) const;
    // The two army lists from the armies themselves.
    void walkOwnAndNearbyEnemyArmies(const Country* cnt, SeenCellsByCountries::Strip seen,
                                     std::vector<Army*>& own, std::vector<Army*>& enemies) const;
    bool armyPlacesHeld = false;
    // The army in its step, whose listed place is read from the army itself; none outside a step.
    std::size_t armyStepping = SIZE_MAX;
    static ArmyPlace placeOf(const Army& a);
    // The list, or null when none is held or it is out of step with `armies`.
    const std::vector<ArmyPlace>* heldArmyPlaces() const;
    // The held entry of the army, or null.
    ArmyPlace* heldPlaceOf(const Army* arm);
};
